#pragma once

#include "GameCore/events/SceneEventVoid.h"
#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"

namespace GameCore {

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

} // namespace GameCore
