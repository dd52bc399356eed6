/*
 * Runs a repeating cycle that picks the nearest target, moves a marker onto it and sends a pooled
 * navigator there. DoNavigation is the hub: it resets the timer, returns the previous navigator,
 * then places, aims and times the new one. _pathNavigatorObject and returnTween_ belong together,
 * and ReturnNavigator ends both, whether the tween, the next send or OnDisable calls it. The
 * anchor hangs under a foreign entity meanwhile, so LateUpdate takes it back before that entity is
 * destroyed.
 */
#include "allies/spawning/AllyPathNavigation.h"

#include "allies/spawning/AllyNavigationMover.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/tween/Tweens.h"

#include <cmath>

namespace QuestEngine {

namespace {

// Whether `transform` or one of its parents waits for its destruction.
bool GoingDown(const Engine::Transform& transform) {
    // Parents count too, since destroying one takes its children, and so the anchor, with it.
    for (const Engine::Transform* t = &transform; t; t = t->parent())
        if (t->entity().IsDestroyRequested()) return true;
    return false;
}

} // namespace

void AllyPathNavigation::OnEnable() {
    if (Engine::Entity* anchor = _targetAnchor.get()) anchor->SetActive(true);
}

void AllyPathNavigation::Update() {
    _elapsedTime += Engine::Time::deltaTime();
    if (_elapsedTime >= _spawnDuration) DoNavigation();
}

void AllyPathNavigation::LateUpdate() {
    Engine::Entity* anchor = _targetAnchor.get();
    const Engine::Transform* target = anchor ? anchor->transform().parent() : nullptr;
    if (target && target != &transform() && GoingDown(*target)) BringAnchorHome();
}

void AllyPathNavigation::OnDisable() {
    ReturnNavigator();
    // Going down with this entity, the anchor is left where it is rather than moved into a dying tree.
    if (!entity().IsDestroyRequested()) BringAnchorHome();
    if (Engine::Entity* anchor = _targetAnchor.get()) anchor->SetActive(false);
}

void AllyPathNavigation::OnDestroy() {
    returnTween_.Kill();
}

void AllyPathNavigation::BringAnchorHome() {
    if (Engine::Entity* anchor = _targetAnchor.get(); anchor && anchor->transform().parent() != &transform())
        anchor->SetParent(&entity(), false);
}

void AllyPathNavigation::ReturnNavigator() {
    returnTween_.Kill();
    GameCore::SpawnedObject* navigator = _pathNavigatorObject.get();
    // Cleared before the push, so a further call finds nothing to return; the isFree test covers a
    // navigator that got back to the pool another way.
    _pathNavigatorObject = nullptr;
    if (!navigator || navigator->isFree()) return;
    if (GameCore::PoolVariable* pool = _pool.get())
        pool->Push(navigator);
    else
        navigator->PushToPool();
}

void AllyPathNavigation::DoNavigation() {
    // Reset before any exit, so a send that fails is tried again after a full interval and not on
    // the next frame.
    _elapsedTime = 0;
    ReturnNavigator();
    Engine::Transform* player = _player.get();
    GameCore::TransformRuntimeSet* targets = _targets.get();
    Engine::Transform* target = player && targets ? targets->FindNearWith(*player) : nullptr;
    if (!target) {
        BringAnchorHome();
        return;
    }
    if (Engine::Entity* anchor = _targetAnchor.get()) {
        anchor->SetParent(&target->entity(), false);
        anchor->transform().SetLocalPosition(Engine::Vector3::zero());
    }
    // The anchor is already on the target here, so it marks the ally even when no navigator can be
    // sent.
    GameCore::PoolVariable* pool = _pool.get();
    if (!pool) {
        Engine::Log::Error("AllyPathNavigation on " + name() + ": no _pool; no navigator is sent.", this);
        return;
    }
    GameCore::SpawnedObject* navigator = pool->Pop(NavigatorKey, &transform());
    if (!navigator) return; // the pool logged why
    _pathNavigatorObject = navigator;

    Engine::NavMeshHit hit;
    if (!Engine::NavMesh::SamplePosition(player->position() + player->forward(), hit, 2,
                                         Engine::NavMesh::AllAreas)) {
        ReturnNavigator();
        return;
    }
    navigator->transform().SetPosition(hit.position);
    if (Engine::NavMeshAgent* agent = navigator->GetComponent<Engine::NavMeshAgent>())
        agent->Warp(hit.position);
    AllyNavigationMover* mover = navigator->GetComponent<AllyNavigationMover>();
    if (!mover) {
        Engine::Log::Error("AllyPathNavigation on " + name() + ": the navigator has no AllyNavigationMover.",
                           this);
        return;
    }
    mover->SetTarget(target);
    // Needs the placement and SetTarget above, because it measures from the mover's position to
    // its current target.
    const float travel = mover->TimeToTarget();
    if (!std::isfinite(travel)) return; // a navigator that cannot move is returned at the next send
    // The delay runs in real time. With the default interval of 3 seconds, a walk of 5 seconds is
    // cut short: at normal game speed the next send comes first and kills this tween.
    returnTween_ = Engine::Tweens::DelayedCall(
                       travel,
                       [self = Engine::Ref<AllyPathNavigation>(this)] {
                           if (AllyPathNavigation* live = self.get()) live->ReturnNavigator();
                       },
                       true)
                       .SetTarget(this);
}

void AllyPathNavigation::Describe(Engine::TypeBuilder<AllyPathNavigation>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, _elapsedTime);
    ENGINE_FIELD(t, _spawnDuration);
    ENGINE_FIELD(t, _targetAnchor);
    ENGINE_FIELD(t, _pathNavigatorObject);
    ENGINE_FIELD(t, _pool);
    ENGINE_FIELD(t, _targets);
    ENGINE_FIELD(t, _player);
    t.Operation("DoNavigation", &AllyPathNavigation::DoNavigation);
}

} // namespace QuestEngine
