#pragma once

#include "GameCore/pool/TransformObject.h"
#include "GameCore/references/TransformReference.h"

#include <string>

namespace GameCore {

class PoolVariable;

/// Lets authored wiring pop instances by key under a chosen parent.
class PoolComponentHelper : public TransformObject {
public:
    /// Pops `key` from `pool` under `parent`'s transform; an empty key does nothing.
    void Pop(std::string key);

    Engine::Ref<PoolVariable> pool;
    TransformReference parent;

    static void Describe(Engine::TypeBuilder<PoolComponentHelper>& t);
};

} // namespace GameCore
