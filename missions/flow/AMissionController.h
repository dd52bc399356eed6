#pragma once

#include "GameCore/events/SceneEventVoid.h"
#include "engine/core/Component.h"
#include "engine/events/Delegate.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "missions/flow/AMission.h"
#include "missions/flow/IMissionController.h"

#include <vector>

namespace QuestEngine {

/// The component base of mission controllers. A concrete controller says which mission it would run
/// (`Current`) and whether it may (`CheckRequriments`); its `ChooseMission` sets `_current` and then
/// calls this base, which starts the mission and reports it:
/// `OnMissionChoosed`, `OnMissionStartedEvent`, `_onStarted`. While the mission runs the controller
/// relays its progress (`_onProgress`, `OnMissionProgressEvent`) and its completion
/// (`OnMissionCompleteEvent`, `_onComplete`); `_current` stays set after completion.
class AMissionController : public Engine::Component, public IMissionController {
public:
    [[nodiscard]] std::vector<IMission*> Missions() const override;
    /// The mission the controller would run now, or null.
    [[nodiscard]] virtual IMission* Current() const = 0;
    /// `_missions` from the entity and all its descendants, inactive ones included.
    void OnValidate() override;
    [[nodiscard]] bool CheckRequriments() override = 0;
    /// Starts `_current` (set by the concrete controller) and reports it. Choosing the mission that
    /// already runs starts it again, listening to it once. Without `_current` it logs an error.
    void ChooseMission() override;
    /// Passes on to `_current` when set.
    void Continue() override;
    /// Passes on to `_current` when set.
    void ConfirmTask();

    std::vector<Engine::Ref<AMission>> _missions;
    GameCore::SceneEventVoid _onStarted;
    GameCore::SceneEventVoid _onProgress;
    GameCore::SceneEventVoid _onComplete;
    bool debug = false;

    /// Called with the mission when it started, progressed and completed.
    Engine::Delegate<void(IMission*)> OnMissionStartedEvent;
    Engine::Delegate<void(IMission*)> OnMissionProgressEvent;
    Engine::Delegate<void(IMission*)> OnMissionCompleteEvent;
    /// Called with this controller once it has started a mission.
    Engine::Delegate<void(AMissionController*)> OnMissionChoosed;

    static void Describe(Engine::TypeBuilder<AMissionController>& t);

protected:
    [[nodiscard]] int MissionsCount() const { return static_cast<int>(_missions.size()); }
    /// The completion handler; overrides act first and must call this base.
    virtual void OnMissionComplete(IMission* mission);

    Engine::Ref<IMission> _current;

private:
    void OnMissionProgress(IMission* mission);

    Engine::Connections missionConnections_; // to the chosen mission until it completes
};

} // namespace QuestEngine
