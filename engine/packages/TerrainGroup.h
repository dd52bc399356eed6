#pragma once

#include "engine/core/Component.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"

#include <limits>

namespace Engine {

template <class T>
class TypeBuilder;
class Terrain;

/// Puts the Terrain on its entity into a numbered group of the terrain kit, so that tools and
/// characters can ray cast over several terrains at once by group, without physics colliders.
class TerrainGroup final : public Component {
public:
    [[nodiscard]] int groupId() const { return groupId_; }
    void SetGroupId(int id) { groupId_ = id; }
    /// The terrain on the same entity, if any.
    [[nodiscard]] Terrain* terrain() const;

    static void Describe(TypeBuilder<TerrainGroup>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int groupId_ = 0;
};

namespace TerrainKit {

/// The nearest hit of `ray` within `maxDistance` metres on the live terrains of group `groupId`
/// (`hit.collider` stays empty; `hit.transform()` is not available, the point and normal are).
bool Raycast(int groupId, const Ray& ray, RaycastHit& hit,
             float maxDistance = std::numeric_limits<float>::infinity());
/// The same over every live terrain of the kit, whatever its group.
bool RaycastAny(const Ray& ray, RaycastHit& hit, float maxDistance = std::numeric_limits<float>::infinity());

} // namespace TerrainKit
} // namespace Engine
