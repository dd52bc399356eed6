#pragma once

#include "GameCore/conditions/ADetectionMask.h"
#include "GameCore/references/StringReference.h"
#include "engine/core/Entity.h"

namespace GameCore {

/// Matches entities carrying the tag (the reference is read at every test).
class TagDetectionMask : public ADetectionMask {
public:
    [[nodiscard]] bool IsMasked(const Engine::Entity* entity) override {
        return entity && HasTag(*entity, _tag.value());
    }

    StringReference _tag;

    static void Describe(Engine::TypeBuilder<TagDetectionMask>& t) {
        t.Base<ADetectionMask>();
        ENGINE_FIELD(t, _tag);
    }
};

} // namespace GameCore
