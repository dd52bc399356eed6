/*
 * Forwards engine callbacks (lifecycle hooks, application pause, pointer clicks) to scene events
 * that content has wired. The components share no state: each hook invokes the events of its own
 * object, and the classes with a `debug` flag also log when it is set. Apart from
 * OnStartSceneEvent, those log after invoking, so the log line follows whatever the targets
 * logged. Each Describe registers the component base and the fields with the type builder.
 */
#include "GameCore/events/LifecycleSceneEvents.h"

#include "GameCore/events/PayloadText.h"
#include "GameCore/tools/DebugStringExtensions.h"
#include "engine/log/Log.h"

namespace GameCore {

namespace {

using DebugStringExtensions::a;
using DebugStringExtensions::mb;

// "<hook> <component>\n<wiring>", logged with the component as context.
void LogLifecycle(const Engine::Component& component, const char* hook, const SceneEventVoid& event) {
    // The address of `component` goes along as context, apart from the text.
    Engine::Log::Info(a(hook) + " " + mb(component.name()) + "\n" + DebugStringExtensions::Log(event),
                      &component);
}

} // namespace

void OnAwakeSceneEvent::Awake() {
    OnAwake.Invoke();
    // `debug` is read after the invoke, so a target that switches it on during the call still gets
    // this line.
    if (debug) LogLifecycle(*this, "OnAwake", OnAwake);
}

void OnAwakeSceneEvent::Describe(Engine::TypeBuilder<OnAwakeSceneEvent>& t) {
    t.Base<Engine::Component>();
    // The name is a separate string: renaming the member alone leaves the described name as it
    // was.
    t.Field("OnAwake", &OnAwakeSceneEvent::OnAwake);
    t.Field("debug", &OnAwakeSceneEvent::debug);
}

void OnStartSceneEvent::Start() {
    // Logged before the invoke and without the wiring, unlike OnStartOnAwakeActions::Start, which
    // logs afterwards and lists the targets.
    if (debug) Engine::Log::Info(a("OnStart") + " " + mb(name()), this);
    OnStart.Invoke();
}

void OnStartSceneEvent::Describe(Engine::TypeBuilder<OnStartSceneEvent>& t) {
    t.Base<Engine::Component>();
    t.Field("OnStart", &OnStartSceneEvent::OnStart);
    t.Field("debug", &OnStartSceneEvent::debug);
}

void OnEnableSceneEvent::OnEnable() {
    onEnable.Invoke();
    if (debug) LogLifecycle(*this, "OnEnable", onEnable);
}

void OnEnableSceneEvent::Describe(Engine::TypeBuilder<OnEnableSceneEvent>& t) {
    t.Base<Engine::Component>();
    t.Field("onEnable", &OnEnableSceneEvent::onEnable);
    t.Field("debug", &OnEnableSceneEvent::debug);
}

void OnDisabeSceneEvent::OnDisable() {
    onDisable.Invoke();
    if (debug) LogLifecycle(*this, "OnDisable", onDisable);
}

void OnDisabeSceneEvent::Describe(Engine::TypeBuilder<OnDisabeSceneEvent>& t) {
    t.Base<Engine::Component>();
    t.Field("onDisable", &OnDisabeSceneEvent::onDisable);
    t.Field("debug", &OnDisabeSceneEvent::debug);
}

void OnEnableOnDisableSceneEvent::OnEnable() {
    onEnable.Invoke();
    // The two bool events carry opposite values, so a target that must be off while this component
    // is on can be wired to the inverse one without negating anything itself.
    _enalbedChanged.Invoke(true);
    _enalbedChangedInverse.Invoke(false);
    // Only the wiring of `onEnable` is listed; the targets of the two bool events do not appear in
    // the log.
    if (debug) LogLifecycle(*this, "OnEnable", onEnable);
}

void OnEnableOnDisableSceneEvent::OnDisable() {
    // The order is the same as at enable, not mirrored: the plain event runs first, then the pair.
    onDisable.Invoke();
    _enalbedChanged.Invoke(false);
    _enalbedChangedInverse.Invoke(true);
    if (debug) LogLifecycle(*this, "OnDisable", onDisable);
}

void OnEnableOnDisableSceneEvent::Describe(Engine::TypeBuilder<OnEnableOnDisableSceneEvent>& t) {
    t.Base<Engine::Component>();
    t.Field("debug", &OnEnableOnDisableSceneEvent::debug);
    t.Field("onEnable", &OnEnableOnDisableSceneEvent::onEnable);
    t.Field("onDisable", &OnEnableOnDisableSceneEvent::onDisable);
    t.Field("_enalbedChanged", &OnEnableOnDisableSceneEvent::_enalbedChanged);
    t.Field("_enalbedChangedInverse", &OnEnableOnDisableSceneEvent::_enalbedChangedInverse);
}

void OnStartOnAwakeActions::Awake() {
    OnAwake.Invoke();
    if (debug) LogLifecycle(*this, "OnAwake", OnAwake);
}

void OnStartOnAwakeActions::Start() {
    OnStart.Invoke();
    if (debug) LogLifecycle(*this, "OnStart", OnStart);
}

void OnStartOnAwakeActions::Describe(Engine::TypeBuilder<OnStartOnAwakeActions>& t) {
    t.Base<Engine::Component>();
    t.Field("OnAwake", &OnStartOnAwakeActions::OnAwake);
    t.Field("OnStart", &OnStartOnAwakeActions::OnStart);
    t.Field("debug", &OnStartOnAwakeActions::debug);
}

void ComponentSingleCallEvents::Awake() {
    // Each flag gates its own event alone: with `invokeOnAwake` false this hook does nothing,
    // while the other four still follow their own flags.
    if (invokeOnAwake) OnAwake.Invoke();
}
void ComponentSingleCallEvents::OnEnable() {
    // The underscore keeps the event apart from the hook, since a data member and a member
    // function of one class cannot share a name. `OnAwake` and `OnStart` need none because their
    // hooks are called Awake and Start.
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
    t.Field("invokeOnEnable", &ComponentSingleCallEvents::invokeOnEnable);
    t.Field("_OnEnable", &ComponentSingleCallEvents::_OnEnable);
    t.Field("invokeOnAwake", &ComponentSingleCallEvents::invokeOnAwake);
    t.Field("OnAwake", &ComponentSingleCallEvents::OnAwake);
    t.Field("invokeOnStart", &ComponentSingleCallEvents::invokeOnStart);
    t.Field("OnStart", &ComponentSingleCallEvents::OnStart);
    t.Field("invokeOnDisable", &ComponentSingleCallEvents::invokeOnDisable);
    t.Field("_OnDisable", &ComponentSingleCallEvents::_OnDisable);
    t.Field("invokeOnDestroy", &ComponentSingleCallEvents::invokeOnDestroy);
    t.Field("_OnDestroy", &ComponentSingleCallEvents::_OnDestroy);
}

void OnApplicationPauseSceneEvent::OnApplicationPause(bool paused) {
    onApplicationPause.Invoke(paused);
    // Leaves `log` untouched while `debug` is off; the event has already been invoked by then.
    if (!debug) return;
    // The text is appended and not cleared here, so each entry repeats the earlier ones: after a
    // pause and a resume, the second message holds the record for true followed by the one for
    // false.
    log += a("OnApplicationPause") + " " + name() + "\n";
    log += DebugStringExtensions::Log(onApplicationPause, PayloadText(paused)) + "\n";
    Engine::Log::Info(log, this);
}

void OnApplicationPauseSceneEvent::Describe(Engine::TypeBuilder<OnApplicationPauseSceneEvent>& t) {
    t.Base<Engine::Component>();
    t.Field("onApplicationPause", &OnApplicationPauseSceneEvent::onApplicationPause);
    t.Field("debug", &OnApplicationPauseSceneEvent::debug);
    t.Field("log", &OnApplicationPauseSceneEvent::log);
}

// The pointer data is ignored, so targets learn which entity was clicked but get no details of the
// click.
void OnClickSceneEvent::OnPointerClick(Engine::PointerEventData&) {
    _onClick.Invoke();
    _onClickWithEntity.Invoke(&entity());
}

void OnClickSceneEvent::Describe(Engine::TypeBuilder<OnClickSceneEvent>& t) {
    t.Base<Engine::Component>();
    t.Field("_onClick", &OnClickSceneEvent::_onClick);
    t.Field("_onClickWithEntity", &OnClickSceneEvent::_onClickWithEntity);
}

void SceneEventRaiser::Describe(Engine::TypeBuilder<SceneEventRaiser>& t) {
    t.Base<Engine::Component>();
    t.Field("_onEvent", &SceneEventRaiser::_onEvent);
    // No engine hook in this class raises `_onEvent`, so Invoke is registered as an operation
    // beside the field.
    t.Operation("Invoke", &SceneEventRaiser::Invoke);
}

} // namespace GameCore
