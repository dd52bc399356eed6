/*
 * Joins a component to its entity and to the world's services. Names and tags come from the
 * entity, a change of the enabled flag goes on to `Lifecycle`, and routines and delayed calls go
 * to the current world's scheduler with this component as their owner.
 */
#include "engine/core/Component.h"

#include "engine/core/Entity.h"
#include "engine/core/EntityWorld.h"
#include "engine/core/internal/ComponentHeap.h"
#include "engine/core/internal/Lifecycle.h"
#include "engine/core/internal/RoutineScheduler.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"

namespace Engine {

Component::Component() = default;
Component::~Component() = default;

void* Component::operator new(std::size_t size) {
    return ComponentHeap::Allocate(size);
}
void Component::operator delete(void* block, std::size_t size) noexcept {
    ComponentHeap::Free(block, size);
}

const std::string& Component::name() const {
    return entity_ ? entity_->name() : Object::name();
}

void Component::SetName(std::string name) {
    if (entity_)
        entity_->SetName(std::move(name));
    else
        Object::SetName(std::move(name));
}
const std::string& Component::tag() const {
    // Valid only once the component is on an entity, as is `CompareTag`.
    return entity_->tag();
}
bool Component::CompareTag(std::string_view tag) const {
    return entity_->CompareTag(tag);
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled || destroyed_) return;
    enabled_ = enabled;
    // Before it is attached a component just keeps the flag; `Entity::AddComponent` refreshes it
    // later if the entity is active.
    if (entity_) Lifecycle::RefreshComponent(*this);
}

void Component::DeclineHook(Hook hook) {
    // Each hook is one bit: declining `Update` (1) takes a full mask from 7 to 6, and a second
    // decline stops here.
    if (!(hookMask_ & hook)) return;
    hookMask_ &= ~hook;
    // A component that is not live has no place in the per-frame lists, so the cleared bit is
    // enough.
    if (live_)
        if (EntityWorld* world = EntityWorld::TryCurrent()) world->OnHookDeclined(*this, hook);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!entity_ || !entity_->activeInHierarchy() || destroyed_) {
        Log::Error("A routine couldn't be started because the entity '" +
                       (entity_ ? entity_->name() : name()) + "' is inactive.",
                   this);
        // The empty handle can be passed to `StopRoutine`, which ignores it.
        return {};
    }
    return EntityWorld::Current().routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    if (handle) EntityWorld::Current().routines().Stop(handle);
}

void Component::StopAllRoutines() {
    EntityWorld::Current().routines().StopAll(*this);
}

void Component::Invoke(std::string_view operation, float delay) {
    // A single call is a period of 0 with repeating off.
    EntityWorld::Current().routines().Invoke(*this, operation, delay, 0, false);
}

void Component::InvokeRepeating(std::string_view operation, float first, float period) {
    EntityWorld::Current().routines().Invoke(*this, operation, first, period, true);
}

void Component::CancelInvoke(std::string_view operation) {
    EntityWorld::Current().routines().CancelInvoke(*this, operation);
}
void Component::CancelInvoke() {
    EntityWorld::Current().routines().CancelInvokes(*this);
}

bool Component::IsInvoking(std::string_view operation) const {
    return EntityWorld::Current().routines().IsInvoking(*this, operation);
}
bool Component::IsInvoking() const {
    return EntityWorld::Current().routines().IsInvoking(*this);
}

void Component::Describe(TypeBuilder<Component>& t) {
    t.Base<Object>().Abstract();
    t.Property("enabled", &Component::SetEnabled);
}

} // namespace Engine
