/*
 * Carries an animal from detection to the roster. OnAllyDetected stores it and raises one of two
 * events; TryMakeTame and TryMakeChild later act on whatever `detectedAlly` holds at that moment,
 * so detection has to come first. Both ask the roster before they change anything and add their
 * entry to it as the last step.
 */
#include "allies/taming/AllyController.h"

#include "GameCore/tools/Router.h"
#include "allies/roster/AllyNameGiver.h"
#include "allies/taming/NavMeshPlacement.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"

namespace QuestEngine {

namespace {
constexpr float kChildAhead = 5;       // metres in front of the player
constexpr float kChildMeshSearch = 10; // metres around that point
constexpr int kWalkableAreaMask = 1;
} // namespace

void AllyController::OnAllyDetected(Engine::Entity* ally) {
    // The lambda passes an IAlly pointer, so the call resolves to the interface overload and not
    // to this method again.
    GameCore::Router::RouteComponent<IAlly>([this](IAlly* found) { OnAllyDetected(found); }, ally);
}

void AllyController::OnAllyLosed(Engine::Entity* ally) {
    GameCore::Router::RouteComponent<IAlly>([this](IAlly* found) { OnAllyLosed(found); }, ally);
}

void AllyController::OnAllyDetected(IAlly* allyAI) {
    if (!allyAI) return;
    // Stored before the event is raised, so a listener that calls TryMakeTame or TryMakeChild at
    // once already finds the animal. A later detection replaces an earlier one.
    detectedAlly = allyAI;
    if (allyAI->IsTamed())
        _onFindAllyFromChild.Invoke();
    else
        _onFindAllyFromTame.Invoke();
}

void AllyController::OnAllyLosed(IAlly* allyAI) {
    if (!allyAI || allyAI->IsTamed()) return;
    // Only the current offer is cleared: if A is detected, then B, and then A leaves, B stays on
    // offer.
    if (detectedAlly.get() == allyAI) detectedAlly.Reset();
}

// Resolves the player anew on each call. The error is logged here for a missing variable as well
// as for an empty one, so callers only have to return on null.
Engine::Transform* AllyController::Player() const {
    GameCore::TransformVariable* variable = _playerTransform.get();
    Engine::Transform* player = variable ? variable->value() : nullptr;
    if (!player)
        Engine::Log::Error("AllyController on " + entity().name() + ": _playerTransform holds no player.",
                           this);
    return player;
}

void AllyController::TryMakeTame() {
    IAlly* ally = detectedAlly.get();
    AllyInfo* roster = _allyInfo.get();
    // A partner offered again (it stays detected) is not tamed twice: that would record it twice.
    if (!ally || !roster || ally->IsTamed()) return;
    if (!roster->CanGetAlly(true)) return;
    Engine::Transform* player = Player();
    if (!player) return;
    // The checks that can refuse the request all come before this first change, so a refusal
    // leaves the animal wild and the roster without a new entry.
    ally->Tame(player);
    // Drawn once and kept, so that the health bar and the roster entry carry the same name.
    const std::string name = AllyNameGiver::GetName();
    ally->SetName(name, false);
    // An ally without a transform skips both sets but is still recorded in the roster. Either set
    // may also be missing without affecting the other.
    if (Engine::Transform* animal = ally->transform()) {
        if (GameCore::TransformRuntimeSet* wild = _freeAlies.get()) wild->Remove(animal);
        if (GameCore::TransformRuntimeSet* tamed = _tamedAlies.get()) tamed->Add(animal);
    }
    roster->AddAlly(AnimalData{name});
}

void AllyController::TryMakeChild() {
    IAlly* parent = detectedAlly.get();
    AllyInfo* roster = _allyInfo.get();
    if (!parent || !roster || !roster->CanGetChild(true)) return;
    Engine::Entity* source = child.get();
    // Tested on the template before anything is created, because the IAlly of the copy is used
    // below without a null check.
    if (!source || !source->GetComponent<IAlly>()) {
        Engine::Log::Error("AllyController on " + entity().name() + ": the child template " +
                               (source ? source->name() : std::string("(none)")) +
                               " has no IAlly; no child is made.",
                           this);
        return;
    }
    Engine::Transform* player = Player();
    if (!player) return;
    // For a player at (0, 0, 0) facing (0, 0, 1) the wanted point is (0, 0, 5). The next call
    // moves it to the nearest mesh point within 10 metres, or leaves it there if none is found.
    Engine::Vector3 place = player->position() + player->forward() * kChildAhead;
    CorrectPositionByNavMesh(place, kChildMeshSearch, kWalkableAreaMask);
    Engine::Entity* born = Engine::Instantiate(*source, place, Engine::Quaternion::identity());
    born->SetActive(true); // a child of a template kept inactive is born live all the same
    IAlly* ally = born->GetComponent<IAlly>();
    ally->Tame(parent->transform());
    const std::string name = AllyNameGiver::GetName();
    ally->SetName(name, true);
    roster->AddChild(AnimalData{name});
}

void AllyController::OnDestroy() {
    // The sets are objects outside this component, reached through handles, so their entries could
    // outlast it if they were not cleared here.
    if (GameCore::TransformRuntimeSet* wild = _freeAlies.get()) wild->Clear();
    if (GameCore::TransformRuntimeSet* tamed = _tamedAlies.get()) tamed->Clear();
}

void AllyController::Describe(Engine::TypeBuilder<AllyController>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, _allyInfo);
    ENGINE_FIELD(t, _playerTransform);
    ENGINE_FIELD(t, child);
    ENGINE_FIELD(t, _freeAlies);
    ENGINE_FIELD(t, _tamedAlies);
    ENGINE_FIELD(t, _onFindAllyFromTame);
    ENGINE_FIELD(t, _onFindAllyFromChild);
    // The template argument selects the Entity overload; the IAlly one is not described as an
    // operation.
    t.Operation<Engine::Entity*>("OnAllyDetected", &AllyController::OnAllyDetected);
    t.Operation<Engine::Entity*>("OnAllyLosed", &AllyController::OnAllyLosed);
    t.Operation("TryMakeTame", &AllyController::TryMakeTame);
    t.Operation("TryMakeChild", &AllyController::TryMakeChild);
}

} // namespace QuestEngine
