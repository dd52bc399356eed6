#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"

#include <cstdint>
#include <vector>

namespace Engine {

template <class T>
class TypeBuilder;

/// A heightfield whose corner (minimum x and z) sits at the entity's position; it ignores rotation and
/// scale. `heights` holds `heightmapResolution²` samples in [0, 1], row by row from the lowest z, each
/// row from the lowest x, and scaled by `size.y`. Each cell is split into two triangles along the
/// diagonal from (x, z) to (x + 1, z + 1).
class Terrain final : public Component {
public:
    /// Width (x), maximum height (y) and length (z), metres.
    [[nodiscard]] const Vector3& size() const { return size_; }
    void SetSize(const Vector3& size);
    /// Samples per side, >= 2.
    [[nodiscard]] int heightmapResolution() const { return resolution_; }
    [[nodiscard]] const std::vector<float>& heights() const { return heights_; }
    /// Replaces the heightfield. A resolution below 2 or a sample count other than resolution² is refused
    /// with an error and the terrain keeps its heights.
    bool SetHeights(int resolution, std::vector<float> heights);
    /// Bumped on every change of size or heights.
    [[nodiscard]] uint64_t version() const { return version_; }

    /// The terrain's height (metres above its entity's y) under the world point, clamped to the edges.
    [[nodiscard]] float SampleHeight(const Vector3& worldPosition) const;
    /// Height in metres above the terrain origin at sample (x, z), clamped to the grid.
    [[nodiscard]] float HeightAt(int x, int z) const;
    /// Casts `ray` against the heightfield alone, up to `maxDistance` metres (hit.collider stays empty).
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;

    void OnValidate() override;
    static void Describe(TypeBuilder<Terrain>& t);

private:
    [[nodiscard]] Vector3 origin() const;
    [[nodiscard]] float cellWidth() const { return size_.x / static_cast<float>(resolution_ - 1); }
    [[nodiscard]] float cellLength() const { return size_.z / static_cast<float>(resolution_ - 1); }

    Vector3 size_ = {100.0f, 30.0f, 100.0f};
    int resolution_ = 2;
    std::vector<float> heights_ = std::vector<float>(4, 0.0f);
    uint64_t version_ = 1;
};

} // namespace Engine
