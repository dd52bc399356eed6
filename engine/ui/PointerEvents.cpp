/*
 * Turns a pointer event, given an entity or a screen point, into calls on the components that
 * implement its handler interface. The point-based calls walk the active scene for a hit, climb
 * from it to an entity with a live handler, then use the same delivery as the entity-based calls.
 * A drag looks up its three targets once, at the start point, and keeps them to the end.
 */
#include "engine/ui/PointerEvents.h"

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace Engine::PointerEvents {

namespace {
// The list is complete before the first call, so a component added by a handler gets no event this
// round.
template <class Handler, class Fn>
int Deliver(Entity& target, Fn call) {
    // Handlers may disable or destroy each other: resolve each through a handle before calling.
    std::vector<Ref<Component>> handlers;
    for (size_t i = 0; i < target.componentCount(); ++i)
        if (dynamic_cast<Handler*>(&target.componentAt(i))) handlers.emplace_back(&target.componentAt(i));
    int delivered = 0;
    for (const Ref<Component>& ref : handlers) {
        Component* component = ref.get();
        if (!component || !component->isActiveAndEnabled()) continue;
        call(*dynamic_cast<Handler*>(component));
        ++delivered;
    }
    return delivered;
}

// A disabled handler does not stop the climb; the event passes on to a parent with a live one. A
// null hit gives null.
template <class Handler>
Entity* HandlerFrom(Entity* hit) {
    for (Entity* e = hit; e; e = e->parent())
        for (size_t i = 0; i < e->componentCount(); ++i)
            if (dynamic_cast<Handler*>(&e->componentAt(i)) && e->componentAt(i).isActiveAndEnabled())
                return e;
    return nullptr;
}

// Starts at the entity itself. One enabled group with blocksRaycasts off takes it out of hit
// testing, even if a nearer group has it on.
bool BlockedByGroup(const Entity& entity) {
    for (const Entity* e = &entity; e; e = e->parent())
        for (const CanvasGroup* group : e->GetComponents<CanvasGroup>())
            if (group->enabled() && !group->blocksRaycasts()) return true;
    return false;
}

// Overwrites hit on each match, so a child replaces its parent and a later sibling an earlier one.
void Visit(Entity& entity, const Vector2& point, Entity*& hit) {
    if (!entity.activeInHierarchy()) return;
    if (const auto* rect = dynamic_cast<const RectTransform*>(&entity.transform())) {
        bool target = false;
        for (const Graphic* graphic : entity.GetComponents<Graphic>())
            target |= graphic->isActiveAndEnabled() && graphic->raycastTarget();
        if (target && rect->ContainsScreenPoint(point) && !BlockedByGroup(entity)) hit = &entity;
    }
    // Reached even when this entity was not hit, so a child lying outside its parent's rectangle
    // can still be found.
    for (size_t i = 0; i < entity.childCount(); ++i)
        Visit(entity.childAt(i), point, hit);
}
} // namespace

// The handlers share one data object by reference: a change made by one is seen by the next, but
// not by the caller.
int Click(Entity& target, PointerEventData data) {
    return Deliver<IPointerClickHandler>(target, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
}
int BeginDrag(Entity& target, PointerEventData data) {
    return Deliver<IBeginDragHandler>(target, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
}
int Drag(Entity& target, PointerEventData data) {
    return Deliver<IDragHandler>(target, [&](IDragHandler& h) { h.OnDrag(data); });
}
int EndDrag(Entity& target, PointerEventData data) {
    return Deliver<IEndDragHandler>(target, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
}

Entity* Raycast(const Vector2& point) {
    Entity* hit = nullptr;
    Scene& scene = Runtime::Current().activeScene();
    for (size_t i = 0; i < scene.rootCount(); ++i)
        Visit(scene.rootAt(i), point, hit);
    return hit;
}

Entity* ClickAt(const Vector2& point, int button) {
    Entity* handler = HandlerFrom<IPointerClickHandler>(Raycast(point));
    if (handler) Click(*handler, PointerEventData{point, Vector2::zero(), button});
    return handler;
}

Entity* DragAt(const Vector2& from, const Vector2& to, int steps) {
    Entity* hit = Raycast(from);
    Entity* begin = HandlerFrom<IBeginDragHandler>(hit);
    // Held through Ref because handlers called earlier in the drag may destroy these entities.
    Ref<Entity> drag(HandlerFrom<IDragHandler>(hit));
    Ref<Entity> end(HandlerFrom<IEndDragHandler>(hit));
    if (begin) BeginDrag(*begin, PointerEventData{from, Vector2::zero(), 0});
    steps = steps < 1 ? 1 : steps;
    // From (0, 0) to (30, 0) in 3 steps, each delta is (10, 0) and the x positions are 10, 20 and
    // 30.
    const Vector2 step = (to - from) * (1.0f / float(steps));
    for (int i = 1; i <= steps; ++i)
        if (Entity* target = drag.get()) Drag(*target, PointerEventData{from + step * float(i), step, 0});
    if (Entity* target = end.get()) EndDrag(*target, PointerEventData{to, Vector2::zero(), 0});
    return begin;
}

} // namespace Engine::PointerEvents
