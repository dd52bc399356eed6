/*
 * Starts the first controller that qualifies and passes its mission events on to this system's
 * scene events. A choice has two halves: ChooseMission connects the relay and starts the
 * controller, then the controller's OnMissionChoosed arrives in SetCurrentMission, which drops the
 * other relays and sets `_current`. Continue and ConfirmTask go through `_current`, so they depend
 * on that report having come.
 */
#include "missions/flow/MissionsSystem.h"

#include "GameCore/tools/DebugStringExtensions.h"
#include "engine/core/Entity.h"
#include "engine/log/Log.h"

namespace QuestEngine {

using namespace GameCore::DebugStringExtensions;

namespace {

// Loading validates before anything is active, so "active" is read from each entity's own flag.
void CollectActive(const Engine::Entity& entity, std::vector<Engine::Ref<AMissionController>>& found) {
    // An entity's own controllers are added before those of its children, and this depth-first
    // order becomes the priority order of ChooseMission.
    for (AMissionController* controller : entity.GetComponents<AMissionController>())
        found.emplace_back(controller);
    for (size_t i = 0; i < entity.childCount(); ++i) {
        const Engine::Entity& child = entity.childAt(i);
        // An inactive child cuts off its whole branch, even if entities below it have their own
        // flag set. The entity the search starts from is not tested.
        if (child.activeSelf()) CollectActive(child, found);
    }
}

} // namespace

void MissionsSystem::ChooseMission() {
    // Connecting again here takes in changes made to the list since the last choice.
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
    // A list with even one entry is kept as it is, so controllers added to the hierarchy later do
    // not join it.
    if (!_aMissionControllers.empty()) return;
    CollectActive(entity(), _aMissionControllers);
}

void MissionsSystem::Start() {
    ListenToControllers();
    ChooseMission();
    // Must come after ChooseMission, since ConfirmTask needs the `_current` that a choice sets.
    if (ConfirmOnStart) ConfirmTask();
}

void MissionsSystem::OnDestroy() {
    choices_.Clear();
    relays_.clear();
}

void MissionsSystem::ListenToControllers() {
    // Dropping the old connections first keeps repeated calls, such as Start followed by
    // ChooseMission, from connecting the same controllers again.
    choices_.Clear();
    for (const Engine::Ref<AMissionController>& candidate : _aMissionControllers)
        if (AMissionController* controller = candidate.get())
            choices_ += controller->OnMissionChoosed.Connect(this, &MissionsSystem::SetCurrentMission);
}

void MissionsSystem::SetCurrentMission(AMissionController* controller) {
    // Until this report the previous controller's relay stays connected beside the new one. Relays
    // whose reference has become null go as well, because null differs from the reporting
    // controller.
    std::erase_if(relays_, [&](const Relay& relay) { return relay.controller.get() != controller; });
    Forward(controller);
    _current = controller;
}

void MissionsSystem::Forward(AMissionController* controller) {
    // ChooseMission and SetCurrentMission both ask for the same controller during one choice.
    // Without this check it would be connected twice and each mission event would be raised twice.
    for (const Relay& relay : relays_)
        if (relay.controller.get() == controller) return;
    Relay relay{Engine::Ref<AMissionController>(controller), {}};
    relay.connections += controller->OnMissionStartedEvent.Connect(this, &MissionsSystem::ForwardStarted);
    relay.connections += controller->OnMissionProgressEvent.Connect(this, &MissionsSystem::ForwardProgress);
    relay.connections += controller->OnMissionCompleteEvent.Connect(this, &MissionsSystem::ForwardComplete);
    relays_.push_back(std::move(relay));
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
