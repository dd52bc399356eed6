#pragma once

#include "missions/flow/AMissionController.h"

namespace QuestEngine {

/// The last resort of the controller list: always qualifies and runs its first mission again.
class ExporeMissonsController : public AMissionController {
public:
    [[nodiscard]] IMission* Current() const override { return _current.get(); }
    [[nodiscard]] bool CheckRequriments() override { return true; }
    /// Starts the first mission; without missions it logs an error and starts nothing.
    void ChooseMission() override;

    static void Describe(Engine::TypeBuilder<ExporeMissonsController>& t);
};

} // namespace QuestEngine
