#pragma once

#include "engine/core/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace GameCore {

class PoolVariable;

/// Publishes the pool on its own entity in `variable` while enabled, and no pool while disabled.
class PoolVariableSetter : public Engine::Component {
public:
    Engine::Ref<PoolVariable> variable;

    static void Describe(Engine::TypeBuilder<PoolVariableSetter>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace GameCore
