#pragma once

#include "GameCore/references/TransformRuntimeSet.h"
#include "engine/core/Component.h"
#include "engine/object/Ref.h"

namespace GameCore {

/// Keeps a transform (its own by default) in a set while enabled.
class TransformRuntimeSetValueSetter : public Engine::Component {
public:
    Engine::Ref<TransformRuntimeSet> set;
    Engine::Ref<Engine::Transform> _value;

    static void Describe(Engine::TypeBuilder<TransformRuntimeSetValueSetter>& t);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace GameCore
