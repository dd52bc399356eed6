#pragma once

#include "GameCore/conditions/ADetectionMask.h"
#include "GameCore/conditions/Logic.h"
#include "GameCore/references/StringReference.h"

namespace GameCore {

/// Matches by layer and tag: `And` needs both (the tag is tested only on a matching layer), `OR`
/// either (the tag is tested only off the layers); any other logic value matches nothing.
class LayerTagDetectionMask : public ADetectionMask {
public:
    [[nodiscard]] bool IsMasked(const Engine::Entity* entity) override;

    Logic typeDetection = Logic::And;
    int _layerMask = 0; ///< bit n set: layer n matches
    StringReference _tag;

    static void Describe(Engine::TypeBuilder<LayerTagDetectionMask>& t) {
        t.Base<ADetectionMask>();
        ENGINE_FIELD(t, typeDetection);
        ENGINE_FIELD(t, _layerMask);
        ENGINE_FIELD(t, _tag);
    }
};

} // namespace GameCore
