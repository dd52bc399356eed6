/*
 * Finds the set's nearest transform in one pass, skipping references that yield no object.
 */
#include "GameCore/references/TransformRuntimeSet.h"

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
        // The strict comparison keeps the earlier of two equals: distances 4, 2, 2 select the
        // second element.
        if (!nearest || distance < nearestDistance) nearest = transform, nearestDistance = distance;
    }
    return nearest;
}

} // namespace GameCore
