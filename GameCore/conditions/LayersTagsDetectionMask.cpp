/*
 * Folds the answer for each tag into the layer test, in list order.
 */
#include "GameCore/conditions/LayersTagsDetectionMask.h"

#include "engine/core/Entity.h"

namespace GameCore {

bool LayersTagsDetectionMask::IsMasked(const Engine::Entity* entity) {
    // Both tests below dereference the entity, so null has to leave here.
    if (!entity) return false;
    bool result = IsInLayerMask(*entity, _layerMask);
    if (typeDetection != Logic::And && typeDetection != Logic::OR) return result;
    for (const StringReference& tag : _tags) {
        const bool tagged = HasTag(*entity, tag.value());
        // With And, a false result stays false whatever later tags answer.
        result = typeDetection == Logic::And ? result && tagged : result || tagged;
    }
    return result;
}

} // namespace GameCore
