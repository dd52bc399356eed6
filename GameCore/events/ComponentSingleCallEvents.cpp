/*
 * Forwards five component hooks to authored scene events, each behind its own flag.
 */
#include "GameCore/events/ComponentSingleCallEvents.h"

namespace GameCore {

void ComponentSingleCallEvents::Awake() {
    // Each flag is read when its hook runs, so a response here that clears invokeOnStart keeps a
    // later Start silent.
    if (invokeOnAwake) OnAwake.Invoke();
}

void ComponentSingleCallEvents::OnEnable() {
    if (invokeOnEnable) _OnEnable.Invoke();
}

void ComponentSingleCallEvents::Start() {
    if (invokeOnStart) OnStart.Invoke();
}

void ComponentSingleCallEvents::OnDisable() {
    if (invokeOnDisable) _OnDisable.Invoke();
}

void ComponentSingleCallEvents::OnDestroy() {
    if (invokeOnDestroy) _OnDestroy.Invoke();
}

void ComponentSingleCallEvents::Describe(Engine::TypeBuilder<ComponentSingleCallEvents>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, invokeOnEnable);
    // The underscore keeps the field apart from the OnEnable method, as a class cannot use one
    // name for both.
    ENGINE_FIELD(t, _OnEnable);
    ENGINE_FIELD(t, invokeOnAwake);
    ENGINE_FIELD(t, OnAwake);
    ENGINE_FIELD(t, invokeOnStart);
    ENGINE_FIELD(t, OnStart);
    ENGINE_FIELD(t, invokeOnDisable);
    ENGINE_FIELD(t, _OnDisable);
    ENGINE_FIELD(t, invokeOnDestroy);
    ENGINE_FIELD(t, _OnDestroy);
}

} // namespace GameCore
