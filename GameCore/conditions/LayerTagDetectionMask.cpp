/*
 * Matches an entity by layer and tag together or by either one, as typeDetection selects.
 */
#include "GameCore/conditions/LayerTagDetectionMask.h"

#include "engine/core/Entity.h"

namespace GameCore {

bool LayerTagDetectionMask::IsMasked(const Engine::Entity* entity) {
    if (!entity) return false;
    switch (typeDetection) {
    case Logic::And:
        return IsInLayerMask(*entity, _layerMask) && HasTag(*entity, _tag.value());
    case Logic::OR:
        return IsInLayerMask(*entity, _layerMask) || HasTag(*entity, _tag.value());
    }
    // Reached when typeDetection holds neither And nor OR: nothing matches.
    return false;
}

} // namespace GameCore
