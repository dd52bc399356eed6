#pragma once

#include "GameCore/conditions/ADetectionMask.h"
#include "GameCore/conditions/Logic.h"
#include "GameCore/references/StringReference.h"

#include <vector>

namespace GameCore {

/// Matches by layer combined with every tag of a list: `OR` matches the layer or any tag, `And` the
/// layer and all tags (so two different tags never match, an entity carries one); any other logic
/// value, or an empty list, gives the layer test alone. Every tag is read at every test.
class LayersTagsDetectionMask : public ADetectionMask {
public:
    [[nodiscard]] bool IsMasked(const Engine::Entity* entity) override;

    Logic typeDetection = Logic::And;
    int _layerMask = 0; ///< bit n set: layer n matches
    std::vector<StringReference> _tags;

    static void Describe(Engine::TypeBuilder<LayersTagsDetectionMask>& t) {
        t.Base<ADetectionMask>();
        ENGINE_FIELD(t, typeDetection);
        ENGINE_FIELD(t, _layerMask);
        ENGINE_FIELD(t, _tags);
    }
};

} // namespace GameCore
