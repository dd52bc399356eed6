#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Entity.h"
#include "engine/reflect/TypeBuilder.h"

namespace GameCore {

/// A shared data asset that does one thing to an entity or to the world when invoked. Scene events
/// call actions directly, usually with the entity concerned as argument. Actions keep no per-call
/// state, so one asset serves any number of callers.
class GameAction : public Engine::Asset {
public:
    /// Acts on `entity` (the argument authored wiring passes).
    virtual void InvokeWithGO(Engine::Entity* entity) = 0;
    /// Acts without an entity; many actions do nothing here.
    virtual void Invoke() = 0;

    static void Describe(Engine::TypeBuilder<GameAction>& t);

protected:
    bool debug = false;
};

} // namespace GameCore
