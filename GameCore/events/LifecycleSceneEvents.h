#pragma once

#include "GameCore/events/SceneEvents.h"
#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/PointerEvents.h"

#include <string>

namespace GameCore {

// Small components that turn the engine's lifecycle calls into authored scene events. With `debug` set
// they log a line naming the hook and the wiring; without it they log nothing.

/// Invokes `OnAwake` when created.
class OnAwakeSceneEvent : public Engine::Component {
public:
    SceneEventVoid OnAwake;
    bool debug = false;
    static void Describe(Engine::TypeBuilder<OnAwakeSceneEvent>& t);

protected:
    void Awake() override;
};

/// Invokes `OnStart` on its first frame.
class OnStartSceneEvent : public Engine::Component {
public:
    SceneEventVoid OnStart;
    bool debug = false;
    static void Describe(Engine::TypeBuilder<OnStartSceneEvent>& t);

protected:
    void Start() override;
};

/// Invokes `onEnable` at every enable.
class OnEnableSceneEvent : public Engine::Component {
public:
    SceneEventVoid onEnable;
    bool debug = false;
    static void Describe(Engine::TypeBuilder<OnEnableSceneEvent>& t);

protected:
    void OnEnable() override;
};

/// Invokes `onDisable` at every disable.
class OnDisabeSceneEvent : public Engine::Component {
public:
    SceneEventVoid onDisable;
    bool debug = false;
    static void Describe(Engine::TypeBuilder<OnDisabeSceneEvent>& t);

protected:
    void OnDisable() override;
};

/// At enable: `onEnable`, `_enalbedChanged`(true), `_enalbedChangedInverse`(false); at disable the
/// opposite flags after `onDisable`.
class OnEnableOnDisableSceneEvent : public Engine::Component {
public:
    bool debug = false;
    SceneEventVoid onEnable;
    SceneEventVoid onDisable;
    SceneEventBool _enalbedChanged;
    SceneEventBool _enalbedChangedInverse;
    static void Describe(Engine::TypeBuilder<OnEnableOnDisableSceneEvent>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Invokes `OnAwake` when created and `OnStart` on its first frame.
class OnStartOnAwakeActions : public Engine::Component {
public:
    SceneEventVoid OnAwake;
    SceneEventVoid OnStart;
    bool debug = false;
    static void Describe(Engine::TypeBuilder<OnStartOnAwakeActions>& t);

protected:
    void Awake() override;
    void Start() override;
};

/// Invokes the scene event of each hook whose flag is set; flags are never cleared, so enable and
/// disable fire every time. Never logs.
class ComponentSingleCallEvents : public Engine::Component {
public:
    bool invokeOnEnable = true;
    SceneEventVoid _OnEnable;
    bool invokeOnAwake = true;
    SceneEventVoid OnAwake;
    bool invokeOnStart = true;
    SceneEventVoid OnStart;
    bool invokeOnDisable = true;
    SceneEventVoid _OnDisable;
    bool invokeOnDestroy = true;
    SceneEventVoid _OnDestroy;
    static void Describe(Engine::TypeBuilder<ComponentSingleCallEvents>& t);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
};

/// Invokes `onApplicationPause` with true when the application pauses and false when it resumes.
class OnApplicationPauseSceneEvent : public Engine::Component {
public:
    void OnApplicationPause(bool paused) override;

    SceneEventBool onApplicationPause;
    bool debug = false;
    std::string log; ///< the accumulated debug text
    static void Describe(Engine::TypeBuilder<OnApplicationPauseSceneEvent>& t);
};

/// When its UI element is clicked: invokes `_onClick`, then `_onClickWithEntity` with its own entity.
class OnClickSceneEvent : public Engine::Component, public Engine::IPointerClickHandler {
public:
    void OnPointerClick(Engine::PointerEventData& data) override;

    SceneEventVoid _onClick;
    SceneEventEntity _onClickWithEntity;
    static void Describe(Engine::TypeBuilder<OnClickSceneEvent>& t);
};

/// Lets other wiring raise `_onEvent`.
class SceneEventRaiser : public Engine::Component {
public:
    /// Invokes `_onEvent`.
    void Invoke() { _onEvent.Invoke(); }

    SceneEventVoid _onEvent;
    static void Describe(Engine::TypeBuilder<SceneEventRaiser>& t);
};

} // namespace GameCore
