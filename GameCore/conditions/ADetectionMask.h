#pragma once

#include "engine/core/Asset.h"
#include "engine/reflect/TypeBuilder.h"

#include <string_view>

namespace Engine {
class Entity;
}

namespace GameCore {

/// Decides whether an entity is one of those looked for (targets, obstacles), by layer and/or tag.
class ADetectionMask : public Engine::Asset {
public:
    /// Whether `entity` matches; false for no entity.
    [[nodiscard]] virtual bool IsMasked(const Engine::Entity* entity) = 0;

    static void Describe(Engine::TypeBuilder<ADetectionMask>& t) { t.Base<Engine::Asset>(); }

protected:
    /// The entity's layer (0 to 31) has its bit set in `layerMask` (bit 31 included).
    [[nodiscard]] static bool IsInLayerMask(const Engine::Entity& entity, int layerMask);
    /// The entity carries `tag`. An empty tag (an unauthored reference) matches no entity.
    [[nodiscard]] static bool HasTag(const Engine::Entity& entity, std::string_view tag);
};

} // namespace GameCore
