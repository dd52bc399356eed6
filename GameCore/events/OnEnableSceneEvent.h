/*
 * Makes the engine's OnEnable call available for wiring as `onEnable`; only the case of one letter
 * separates event and hook.
 */
#pragma once

#include "GameCore/events/SceneEventVoid.h"
#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"

namespace GameCore {

/// Invokes `onEnable` at every enable.
class OnEnableSceneEvent : public Engine::Component {
public:
    SceneEventVoid onEnable;
    bool debug = false;
    static void Describe(Engine::TypeBuilder<OnEnableSceneEvent>& t);

protected:
    void OnEnable() override;
};

} // namespace GameCore
