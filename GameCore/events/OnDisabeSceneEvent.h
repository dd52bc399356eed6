/*
 * Offers the engine's OnDisable call as a public scene event; the lower-case first letter of
 * `onDisable` keeps it distinct from the hook.
 */
#pragma once

#include "GameCore/events/SceneEventVoid.h"
#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"

namespace GameCore {

/// Invokes `onDisable` at every disable.
class OnDisabeSceneEvent : public Engine::Component {
public:
    SceneEventVoid onDisable;
    bool debug = false;
    static void Describe(Engine::TypeBuilder<OnDisabeSceneEvent>& t);

protected:
    void OnDisable() override;
};

} // namespace GameCore
