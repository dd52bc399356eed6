#include "GameCore/conditions/ADetectionMask.h"

#include "engine/core/Entity.h"

#include <cstdint>

namespace GameCore {

bool ADetectionMask::IsInLayerMask(const Engine::Entity& entity, int layerMask) {
    const int layer = entity.layer();
    if (layer < 0 || layer > 31) return false;
    // Unsigned, so that layer 31 (the sign bit of the authored int) tests like every other layer.
    return ((static_cast<uint32_t>(layerMask) >> layer) & 1u) != 0;
}

bool ADetectionMask::HasTag(const Engine::Entity& entity, std::string_view tag) {
    return !tag.empty() && entity.CompareTag(tag);
}

} // namespace GameCore
