#include "missions/flow/MissionsSystem.h"

#include "GameCore/tools/DebugStringExtensions.h"
#include "engine/core/Entity.h"
#include "engine/log/Log.h"

#include <algorithm>

namespace QuestEngine {

using namespace GameCore::DebugStringExtensions;

namespace {

// Loading validates before anything is active, so "active" is read from each entity's own flag.
void CollectActive(const Engine::Entity& entity, std::vector<Engine::Ref<AMissionController>>& found) {
    for (AMissionController* controller : entity.GetComponents<AMissionController>())
        found.emplace_back(controller);
    for (size_t i = 0; i < entity.childCount(); ++i) {
        const Engine::Entity& child = entity.childAt(i);
        if (child.activeSelf()) CollectActive(child, found);
    }
}

} // namespace

void MissionsSystem::ChooseMission() {
    ListenToControllers();
    // A copy: a controller's start may change the authored list through wiring.
    const std::vector<Engine::Ref<AMissionController>> candidates = _aMissionControllers;
    for (const Engine::Ref<AMissionController>& candidate : candidates) {
        AMissionController* controller = candidate.get();
        if (!controller || !controller->CheckRequriments()) continue;
        if (debug)
            Engine::Log::Info(mb(name()) + " " + a("ChooseMission") + " " + mb(controller->name()), this);
        // Relaying starts before the controller does, so that events raised while its mission starts
        // reach this system's scene events.
        Forward(controller);
        controller->ChooseMission();
        return;
    }
    if (debug)
        Engine::Log::Info(mb(name()) + " " + a("ChooseMission") + ": " + warn("no controller qualifies"),
                          this);
}

void MissionsSystem::Continue() {
    AMissionController* controller = _current.get();
    if (!controller) {
        if (debug)
            Engine::Log::Info(mb(name()) + " " + a("Continue") + ": " + warn("no current controller"), this);
        return;
    }
    controller->Continue();
}

void MissionsSystem::ConfirmTask() {
    AMissionController* controller = _current.get();
    if (!controller) {
        if (debug)
            Engine::Log::Info(mb(name()) + " " + a("ConfirmTask") + ": " + warn("no current controller"),
                              this);
        return;
    }
    controller->ConfirmTask();
}

void MissionsSystem::OnValidate() {
    if (!_aMissionControllers.empty()) return;
    CollectActive(entity(), _aMissionControllers);
}

void MissionsSystem::Start() {
    ListenToControllers();
    ChooseMission();
    if (ConfirmOnStart) ConfirmTask();
}

void MissionsSystem::OnDestroy() {
    for (const Engine::Ref<AMissionController>& candidate : _aMissionControllers)
        if (AMissionController* controller = candidate.get())
            controller->OnMissionChoosed.Remove(this, &MissionsSystem::SetCurrentMission);
    const std::vector<Engine::Ref<AMissionController>> forwarded = forwarded_;
    for (const Engine::Ref<AMissionController>& controller : forwarded)
        if (AMissionController* live = controller.get()) StopForwarding(live);
    forwarded_.clear();
}

void MissionsSystem::ListenToControllers() {
    for (const Engine::Ref<AMissionController>& candidate : _aMissionControllers)
        if (AMissionController* controller = candidate.get()) {
            controller->OnMissionChoosed.Remove(this, &MissionsSystem::SetCurrentMission);
            controller->OnMissionChoosed.Add(this, &MissionsSystem::SetCurrentMission);
        }
}

void MissionsSystem::SetCurrentMission(AMissionController* controller) {
    const std::vector<Engine::Ref<AMissionController>> forwarded = forwarded_;
    for (const Engine::Ref<AMissionController>& other : forwarded)
        if (AMissionController* live = other.get(); live && live != controller) StopForwarding(live);
    std::erase_if(forwarded_,
                  [&](const Engine::Ref<AMissionController>& other) { return other.get() != controller; });
    Forward(controller);
    _current = controller;
}

void MissionsSystem::Forward(AMissionController* controller) {
    const Engine::Ref<AMissionController> ref(controller);
    if (std::find(forwarded_.begin(), forwarded_.end(), ref) != forwarded_.end()) return;
    controller->OnMissionStartedEvent.Add(this, &MissionsSystem::ForwardStarted);
    controller->OnMissionProgressEvent.Add(this, &MissionsSystem::ForwardProgress);
    controller->OnMissionCompleteEvent.Add(this, &MissionsSystem::ForwardComplete);
    forwarded_.push_back(ref);
}

void MissionsSystem::StopForwarding(AMissionController* controller) {
    controller->OnMissionStartedEvent.Remove(this, &MissionsSystem::ForwardStarted);
    controller->OnMissionProgressEvent.Remove(this, &MissionsSystem::ForwardProgress);
    controller->OnMissionCompleteEvent.Remove(this, &MissionsSystem::ForwardComplete);
}

void MissionsSystem::Describe(Engine::TypeBuilder<MissionsSystem>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, _aMissionControllers);
    ENGINE_FIELD(t, ConfirmOnStart);
    ENGINE_FIELD(t, _onMissionStarted);
    ENGINE_FIELD(t, _onMissionProgress);
    ENGINE_FIELD(t, _onMissionComplete);
    ENGINE_FIELD(t, debug);
    t.Operation("ChooseMission", &MissionsSystem::ChooseMission);
    t.Operation("Continue", &MissionsSystem::Continue);
    t.Operation("ConfirmTask", &MissionsSystem::ConfirmTask);
}

} // namespace QuestEngine
