/*
 * Puts a transform into a set on enable and takes it out on disable, both steps doing nothing
 * without a set.
 */
#include "GameCore/references/TransformRuntimeSetValueSetter.h"

namespace GameCore {

void TransformRuntimeSetValueSetter::Awake() {
    // An authored transform wins over the component's own.
    if (!_value) _value = Engine::Ref<Engine::Transform>(&transform());
}

void TransformRuntimeSetValueSetter::OnEnable() {
    if (set) set->Add(_value.get());
}

void TransformRuntimeSetValueSetter::OnDisable() {
    if (set) set->Remove(_value.get());
}

void TransformRuntimeSetValueSetter::Describe(Engine::TypeBuilder<TransformRuntimeSetValueSetter>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, set);
    ENGINE_FIELD(t, _value);
}

} // namespace GameCore
