/*
 * Tracks which targets stand in a view cone by scanning at intervals and comparing each scan with
 * the list of targets already visible. A scan collects masked colliders in a sphere, tests each
 * for angle and line of sight, then drops visible targets the sphere no longer yields. Changes
 * pass through OnTargetEnter and OnTargetExit, which update the list before raising their event,
 * so listeners see the new state.
 */
#include "allies/combat/FieldOfView.h"

#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

#include <algorithm>

namespace QuestEngine {

namespace {

// Whether `transform` is `root` or below it.
bool IsAtOrBelow(const Engine::Transform& transform, const Engine::Transform& root) {
    return &transform == &root || transform.IsChildOf(root);
}

} // namespace

void FieldOfView::Start() {
    StartRoutine(FindTargetsWithDelay());
}

Engine::Routine FieldOfView::FindTargetsWithDelay() {
    for (;;) {
        // The wait comes first, so the first scan runs one _detectionRate after Start, not in
        // Start itself.
        co_await Engine::WaitSeconds(_detectionRate);
        FindVisibleTargets();
    }
}

void FieldOfView::FindVisibleTargets() {
    _targetsFromRemove.clear();
    GameCore::ADetectionMask* targetMask = _targetMask.get();
    if (!targetMask) {
        Engine::Log::Error("FieldOfView on " + name() + ": _targetMask is not set; nothing can be seen.",
                           this);
        return;
    }
    Engine::Transform& viewer = transform();
    const Engine::Vector3 origin = viewer.position();
    // Held as Refs, not raw pointers, because the events raised below run listeners that may
    // destroy a candidate still waiting its turn. An entity with several colliders can appear more
    // than once; the IsVisible tests keep it from being reported twice.
    std::vector<Engine::Ref<Engine::Transform>> kept;
    for (Engine::Collider* collider : Engine::Physics::OverlapSphere(origin, _viewRadius))
        if (targetMask->IsMasked(&collider->entity())) kept.emplace_back(&collider->transform());

    for (const Engine::Ref<Engine::Transform>& candidate : kept) {
        Engine::Transform* target = candidate.get();
        if (!target) continue; // destroyed by a listener during this scan
        const Engine::Vector3 offset = target->position() - origin;
        const Engine::Vector3 direction = offset.normalized();
        const float angle = Engine::Vector3::Angle(viewer.forward(), direction);
        // With _viewAngle 90 the limit is 45 degrees: 44 is inside, exactly 45 is outside. With 0
        // nothing is ever inside. Line of sight matters only for entering, so a visible target
        // that steps behind an obstacle stays visible while it remains in the cone and sphere.
        if (angle >= _viewAngle / 2) {
            if (IsVisible(target)) OnTargetExit(target);
        } else if (!IsHidden(*target, direction, offset.magnitude()) && !IsVisible(target)) {
            OnTargetEnter(target);
        }
    }

    // Collected into a separate list first, because OnTargetExit erases from _visibleTargets and
    // would invalidate this walk. A target whose entity _targetMask no longer masks is missing
    // from kept too, and so counts as gone.
    for (const Engine::Ref<Engine::Transform>& visible : _visibleTargets)
        if (std::find(kept.begin(), kept.end(), visible) == kept.end()) _targetsFromRemove.push_back(visible);
    for (const Engine::Ref<Engine::Transform>& gone : _targetsFromRemove)
        if (Engine::Transform* target = gone.get())
            OnTargetExit(target);
        else
            std::erase(_visibleTargets, gone); // destroyed: dropped without a lost event
}

bool FieldOfView::IsHidden(Engine::Transform& target, const Engine::Vector3& direction, float distance) {
    GameCore::ADetectionMask* obstacles = _obstacleMask.get();
    if (!obstacles) return false;
    const Engine::Transform& viewer = transform();
    // The ray ends at the target's position, so colliders beyond it cannot hide it; triggers are
    // ignored.
    for (const Engine::RaycastHit& hit : Engine::Physics::RaycastAll(
             Engine::Ray(viewer.position(), direction), distance, Engine::Physics::DefaultRaycastLayers,
             Engine::QueryTriggerInteraction::Ignore)) {
        Engine::Transform* hitTransform = hit.transform();
        if (!hitTransform) continue;
        // The viewer's own body (its entity, those above and below it) and the target are no obstacles.
        if (IsAtOrBelow(viewer, *hitTransform) || IsAtOrBelow(*hitTransform, viewer) ||
            IsAtOrBelow(*hitTransform, target))
            continue;
        // The first hit that belongs to neither side settles the answer: if it is not masked, the
        // target counts as unhidden even when a masked collider comes later in the list.
        return obstacles->IsMasked(&hitTransform->entity());
    }
    return false;
}

// The null test matters because entries for destroyed targets also yield null from get() and would
// match.
bool FieldOfView::IsVisible(const Engine::Transform* target) const {
    return target &&
           std::any_of(_visibleTargets.begin(), _visibleTargets.end(),
                       [target](const Engine::Ref<Engine::Transform>& t) { return t.get() == target; });
}

// Does not check for duplicates itself; the scan calls it only for targets that are not yet
// visible.
void FieldOfView::OnTargetEnter(Engine::Transform* target) {
    if (!target) return;
    _visibleTargets.emplace_back(target);
    _onTargetFound.Invoke(&target->entity());
}

void FieldOfView::OnTargetExit(Engine::Transform* target) {
    if (!target) return;
    // Also sweeps out entries whose target was destroyed. The event below is raised whether or not
    // the target was in the list.
    std::erase_if(_visibleTargets,
                  [target](const Engine::Ref<Engine::Transform>& t) { return !t || t.get() == target; });
    _onTargetLost.Invoke(&target->entity());
}

// Only drops the target for now: if it is still in the cone with a clear line of sight, the next
// scan finds it again.
void FieldOfView::RemoveTarget(Engine::Entity* go) {
    if (go) OnTargetExit(&go->transform());
}

void FieldOfView::Describe(Engine::TypeBuilder<FieldOfView>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, _detectionRate);
    ENGINE_FIELD(t, _viewRadius);
    ENGINE_FIELD(t, _viewAngle);
    ENGINE_FIELD(t, _targetMask);
    ENGINE_FIELD(t, _obstacleMask);
    ENGINE_FIELD(t, _onTargetFound);
    ENGINE_FIELD(t, _onTargetLost);
    ENGINE_FIELD(t, _gizmoColor);
    ENGINE_FIELD(t, _visibleTargets);
    ENGINE_FIELD(t, _targetsFromRemove);
    t.Operation("FindVisibleTargets", &FieldOfView::FindVisibleTargets);
    t.Operation<Engine::Transform*>("OnTargetEnter", &FieldOfView::OnTargetEnter);
    t.Operation<Engine::Transform*>("OnTargetExit", &FieldOfView::OnTargetExit);
    // The explicit argument type picks the overload, so both forms are bound under one name.
    t.Operation<Engine::Transform*>("RemoveTarget", &FieldOfView::RemoveTarget);
    t.Operation<Engine::Entity*>("RemoveTarget", &FieldOfView::RemoveTarget);
}

} // namespace QuestEngine
