/*
 * Starts the mission a derived controller has put in `_current` and passes its progress and
 * completion on to code delegates and scene events. The connections to the mission are made anew
 * at each choice and dropped at completion. Continue and ConfirmTask go straight to `_current`.
 */
#include "missions/flow/AMissionController.h"

#include "GameCore/tools/DebugStringExtensions.h"
#include "engine/core/Entity.h"
#include "engine/log/Log.h"

namespace QuestEngine {

using namespace GameCore::DebugStringExtensions;

std::vector<IMission*> AMissionController::Missions() const {
    std::vector<IMission*> missions;
    for (const Engine::Ref<AMission>& mission : _missions)
        if (AMission* live = mission.get()) missions.push_back(live);
    return missions;
}

void AMissionController::OnValidate() {
    // Rebuilt on every validation, unlike a mission's task list, so an order set by hand is not
    // kept. The story controller counts positions in this list.
    _missions.clear();
    for (AMission* mission : entity().GetComponentsInChildren<AMission>(true))
        _missions.emplace_back(mission);
}

void AMissionController::ChooseMission() {
    IMission* mission = _current.get();
    if (!mission) {
        Engine::Log::Error(err("Controller ") + mb(name()) + err(" has no mission to start"), this);
        return;
    }
    // Only the chosen mission is heard, once, also when the running mission is chosen again.
    missionConnections_.Clear();
    // Connected before StartMission(), so progress or completion raised while the mission is
    // starting is heard.
    missionConnections_ +=
        mission->OnMissionCompleteSceneAction().Connect(this, &AMissionController::OnMissionComplete);
    missionConnections_ +=
        mission->OnMissionProgressSceneAction().Connect(this, &AMissionController::OnMissionProgress);
    if (debug) Engine::Log::Info(mb(name()) + " " + a("ChooseMission") + " " + PayloadText(mission), this);
    mission->StartMission();
    // The local pointer keeps these reports on the mission just started, even if a listener
    // changes `_current`.
    OnMissionChoosed.Invoke(this);
    OnMissionStartedEvent.Invoke(mission);
    _onStarted.Invoke();
}

void AMissionController::Continue() {
    if (IMission* mission = _current.get()) mission->Continue();
}

void AMissionController::ConfirmTask() {
    if (IMission* mission = _current.get()) mission->ConfirmTask();
}

void AMissionController::OnMissionComplete(IMission* mission) {
    // Dropped before the listeners run: one of them may choose the next mission at once, and
    // clearing afterwards would cut the connections just made for it.
    missionConnections_.Clear();
    if (debug)
        Engine::Log::Info(mb(name()) + " " + a("OnMissionComplete") + " " + PayloadText(mission), this);
    OnMissionCompleteEvent.Invoke(mission);
    _onComplete.Invoke();
}

void AMissionController::OnMissionProgress(IMission* mission) {
    _onProgress.Invoke();
    OnMissionProgressEvent.Invoke(mission);
}

// `_current`, the connections and the code delegates are not described; they are wired or set
// while running.
void AMissionController::Describe(Engine::TypeBuilder<AMissionController>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, _missions);
    ENGINE_FIELD(t, _onStarted);
    ENGINE_FIELD(t, _onProgress);
    ENGINE_FIELD(t, _onComplete);
    ENGINE_FIELD(t, debug);
    t.Operation("ChooseMission", &AMissionController::ChooseMission);
    t.Operation("Continue", &AMissionController::Continue);
    t.Operation("ConfirmTask", &AMissionController::ConfirmTask);
}

} // namespace QuestEngine
