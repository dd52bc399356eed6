#pragma once

#include "engine/core/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace GameCore {

class TransformVariable;

/// Publishes its own transform in `variable` while enabled, and no transform while disabled, so that
/// components elsewhere (tasks, spawners, cameras) find this entity through the variable.
class TransformVariableSetter : public Engine::Component {
public:
    Engine::Ref<TransformVariable> variable;
    /// The next number of the points made by the authoring tool; kept for authored content.
    int i = 1;

    static void Describe(Engine::TypeBuilder<TransformVariableSetter>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace GameCore
