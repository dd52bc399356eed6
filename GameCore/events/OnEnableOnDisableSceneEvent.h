#pragma once

#include "GameCore/events/SceneEventBool.h"
#include "GameCore/events/SceneEventVoid.h"
#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"

namespace GameCore {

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

} // namespace GameCore
