#pragma once

#include <vector>

namespace QuestEngine {

class IMission;

/// Decides whether it has a mission to run and, when chosen, starts it.
class IMissionController {
public:
    virtual ~IMissionController() = default;

    /// The controller's missions in hierarchy order.
    [[nodiscard]] virtual std::vector<IMission*> Missions() const = 0;
    /// Whether the controller has a mission it may run now.
    [[nodiscard]] virtual bool CheckRequriments() = 0;
    /// Picks a mission and starts it.
    virtual void ChooseMission() = 0;
    /// Passes `Continue()` on to the running mission.
    virtual void Continue() = 0;
};

} // namespace QuestEngine
