#pragma once

#include "GameCore/conditions/ADetectionMask.h"
#include "engine/core/Entity.h"

namespace GameCore {

/// Matches entities on a layer of the mask.
class LayerDetectionMask : public ADetectionMask {
public:
    [[nodiscard]] bool IsMasked(const Engine::Entity* entity) override {
        return entity && IsInLayerMask(*entity, _layerMask);
    }

    int _layerMask = 0; ///< bit n set: layer n matches

    static void Describe(Engine::TypeBuilder<LayerDetectionMask>& t) {
        t.Base<ADetectionMask>();
        ENGINE_FIELD(t, _layerMask);
    }
};

} // namespace GameCore
