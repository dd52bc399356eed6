/*
 * Keeps a scene arrow turned towards a stored target and can drop the player near that target.
 * Show and Hide set or clear the target that Update and the teleport read later. Describe exposes
 * Show, Hide and the teleport as operations.
 */
#include "missions/flow/Arrow.h"

#include "engine/log/Log.h"
#include "engine/navigation/NavMesh.h"
#include "engine/random/Random.h"

namespace QuestEngine {

namespace {
constexpr float kTeleportRadius = 10.0f;     // metres around the target
constexpr float kNavMeshSearchRange = 10.0f; // metres around the random point
constexpr int kWalkableAreaMask = 1 << Engine::NavMesh::WalkableArea;
} // namespace

void Arrow::Show(Engine::Transform* newTarget) {
    // Stored before the event fires, so listeners of `_onUpdateTarget` already find the new target
    // here.
    target = newTarget;
    if (Engine::Entity* arrow = _arrowGO.get()) arrow->SetActive(true);
    _onUpdateTarget.Invoke();
}

void Arrow::Hide() {
    target.Reset();
    if (Engine::Entity* arrow = _arrowGO.get()) arrow->SetActive(false);
}

void Arrow::Update() {
    Engine::Transform* current = target.get();
    Engine::Transform* arrow = _arrowTrnaform.get();
    // Without a target the arrow simply keeps its last rotation.
    if (current && arrow) arrow->LookAt(*current);
}

void Arrow::TeleportPlayerToTarget() {
    Engine::Transform* current = target.get();
    if (!current) {
        Engine::Log::Error("Not Found Target", this);
        return;
    }
    Engine::Entity* player = Engine::Entity::FindWithTag("Player");
    if (!player) {
        Engine::Log::Error("Not Found Player ", this);
        return;
    }
    // The offset goes in any direction, height included, so the point may lie off the ground;
    // sampling then searches 10 m around it. The player can thus land up to 10 + 10 = 20 m from
    // the target.
    const Engine::Vector3 point = current->position() + Engine::Random::insideUnitSphere() * kTeleportRadius;
    Engine::NavMeshHit hit;
    if (!Engine::NavMesh::SamplePosition(point, hit, kNavMeshSearchRange, kWalkableAreaMask)) {
        Engine::Log::Error("Not Found Point ", this);
        return;
    }
    player->transform().SetPosition(hit.position);
}

void Arrow::Describe(Engine::TypeBuilder<Arrow>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, target);
    ENGINE_FIELD(t, _arrowGO);
    ENGINE_FIELD(t, _arrowTrnaform);
    ENGINE_FIELD(t, _onUpdateTarget);
    t.Operation<Engine::Transform*>("Show", &Arrow::Show);
    t.Operation("Hide", &Arrow::Hide);
    t.Operation("TeleportPlayerToTarget", &Arrow::TeleportPlayerToTarget);
}

} // namespace QuestEngine
