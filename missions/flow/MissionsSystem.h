#pragma once

#include "engine/core/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "missions/flow/AMissionController.h"
#include "missions/flow/GameEventIMission.h"
#include "missions/flow/IMission.h"

#include <vector>

namespace QuestEngine {

/// Owns the mission controllers in priority order and lets the first that qualifies run its mission.
/// It relays the current controller's mission events through its three scene events, each event
/// exactly once. On its first frame it listens to every controller, chooses, and confirms the first
/// task when `ConfirmOnStart` is set.
class MissionsSystem : public Engine::Component {
public:
    /// The controller whose mission runs; null until the first choice.
    [[nodiscard]] AMissionController* Current() const { return _current.get(); }

    /// Asks the controllers in list order; the first whose `CheckRequriments()` holds chooses and
    /// starts its mission, later ones are not asked. With none qualifying nothing happens.
    void ChooseMission();
    /// Passes on to the current controller; nothing before the first choice.
    void Continue();
    /// Confirms the running task of the current controller; nothing before the first choice.
    void ConfirmTask();

    /// An empty `_aMissionControllers` becomes the controllers on this entity and its active
    /// descendants, in hierarchy order.
    void OnValidate() override;

    std::vector<Engine::Ref<AMissionController>> _aMissionControllers;
    bool ConfirmOnStart = false;
    SceneEventIMission _onMissionStarted;
    SceneEventIMission _onMissionProgress;
    SceneEventIMission _onMissionComplete;
    bool debug = false;

    static void Describe(Engine::TypeBuilder<MissionsSystem>& t);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ListenToControllers();
    // Runs when a controller reports that it started a mission: it becomes current, and only its
    // events are relayed from then on.
    void SetCurrentMission(AMissionController* controller);
    void Forward(AMissionController* controller);
    void ForwardStarted(IMission* mission) { _onMissionStarted.Invoke(mission); }
    void ForwardProgress(IMission* mission) { _onMissionProgress.Invoke(mission); }
    void ForwardComplete(IMission* mission) { _onMissionComplete.Invoke(mission); }

    Engine::Ref<AMissionController> _current;
    // A controller whose mission events are relayed, with the connections to them.
    struct Relay {
        Engine::Ref<AMissionController> controller;
        Engine::Connections connections;
    };

    Engine::Connections choices_; // to every controller's OnMissionChoosed
    std::vector<Relay> relays_;
};

} // namespace QuestEngine
