#include "GameCore/references/RuntimeSets.h"

#include <limits>

namespace GameCore {

Engine::Transform* TransformRuntimeSet::FindNearWith(const Engine::Transform& target) const {
    Engine::Transform* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::infinity();
    const Engine::Vector3 origin = target.position();
    for (const Engine::Ref<Engine::Transform>& item : items) {
        Engine::Transform* transform = item.get();
        if (!transform) continue;
        const float distance = Engine::Vector3::Distance(transform->position(), origin);
        if (!nearest || distance < nearestDistance) nearest = transform, nearestDistance = distance;
    }
    return nearest;
}

void TransformRuntimeSetValueSetter::Awake() {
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
    t.Field("set", &TransformRuntimeSetValueSetter::set);
    t.Field("_value", &TransformRuntimeSetValueSetter::_value);
}

} // namespace GameCore
