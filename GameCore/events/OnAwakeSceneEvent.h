/*
 * Turns the engine's Awake call into a public scene event that content can wire, while the hook
 * itself stays protected.
 */
#pragma once

#include "GameCore/events/SceneEventVoid.h"
#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"

namespace GameCore {

/// Invokes `OnAwake` when created.
class OnAwakeSceneEvent : public Engine::Component {
public:
    SceneEventVoid OnAwake;
    bool debug = false;
    static void Describe(Engine::TypeBuilder<OnAwakeSceneEvent>& t);

protected:
    void Awake() override;
};

} // namespace GameCore
