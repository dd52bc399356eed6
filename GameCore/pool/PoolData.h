#pragma once

#include "engine/core/Transform.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"

#include <string>

namespace GameCore {

/// An authored pop request: a key and the parent to put the instance under (none: it stays parked).
struct PoolData {
    std::string Key;
    Engine::Ref<Engine::Transform> parent;

    static void Describe(Engine::TypeBuilder<PoolData>& t) {
        ENGINE_FIELD(t, Key);
        ENGINE_FIELD(t, parent);
    }
};

} // namespace GameCore
