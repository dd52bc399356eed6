#pragma once

#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"

#include <string>

namespace GameCore {

class SpawnedObject;
class TransformVariable;

/// One key of a pool: the template instantiated for it, where its free instances are parked, and how
/// many are made in advance.
struct PoolSetteings {
    std::string Key;
    Engine::Ref<SpawnedObject> Template;
    /// Optional; without a transform the pool parks the key's instances under an entity of its own.
    Engine::Ref<TransformVariable> Parent;
    int startCount = 0; ///< instances made when the pool initialises

    /// "key\ntemplate\nparent\nstartCount", with "null" for a missing reference.
    [[nodiscard]] std::string ToString() const;

    static void Describe(Engine::TypeBuilder<PoolSetteings>& t);
};

} // namespace GameCore
