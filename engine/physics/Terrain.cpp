/*
 * Keeps a square grid of height samples and answers height and ray queries on the surface they
 * span. Samples stay normalised and are multiplied by the vertical size as they are read, so
 * resizing never rewrites them. SetHeights and OnValidate keep the resolution at least 2 and the
 * sample count equal to its square; the queries index and divide on that basis without checking
 * again. SampleHeight and Raycast must split a cell along the same diagonal, or they would
 * disagree about where the ground is.
 */
#include "engine/physics/Terrain.h"

#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Format.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace Engine {

namespace {

// Möller–Trumbore, both faces; returns the ray parameter or a negative value.
float IntersectTriangle(const Ray& ray, Vector3 a, Vector3 b, Vector3 c) {
    const Vector3 ab = b - a;
    const Vector3 ac = c - a;
    const Vector3 p = Vector3::Cross(ray.direction, ac);
    const float det = Vector3::Dot(ab, p);
    // A determinant near zero means that the ray runs parallel to the triangle or that the
    // triangle has no area; dividing by it would blow up.
    if (std::fabs(det) < 1e-12f) return -1;
    const float inv = 1.0f / det;
    const Vector3 s = ray.origin - a;
    const float u = Vector3::Dot(s, p) * inv;
    // The bounds are inclusive, so a ray through an edge shared by two triangles counts for both
    // instead of slipping between them.
    if (u < 0 || u > 1) return -1;
    const Vector3 q = Vector3::Cross(s, ab);
    const float v = Vector3::Dot(ray.direction, q) * inv;
    if (v < 0 || u + v > 1) return -1;
    return Vector3::Dot(ac, q) * inv;
}

} // namespace

void Terrain::SetSize(const Vector3& size) {
    // The floor on x and z keeps the cell sizes above zero, since the queries divide by them. A
    // height of zero is allowed and gives a flat field.
    size_ = Vector3(std::max(size.x, 1e-3f), std::max(size.y, 0.0f), std::max(size.z, 1e-3f));
    ++version_;
}

bool Terrain::SetHeights(int resolution, std::vector<float> heights) {
    // The resolution is tested first, so a negative one never reaches the unsigned product.
    if (resolution < 2 ||
        heights.size() != static_cast<size_t>(resolution) * static_cast<size_t>(resolution)) {
        Log::Error(Format("Terrain '{0}': a heightmap of resolution {1} needs {2} samples, got {3}; keeping "
                          "the current heights.",
                          name(), resolution, static_cast<long long>(resolution) * resolution,
                          heights.size()),
                   this);
        return false;
    }
    resolution_ = resolution;
    heights_ = std::move(heights);
    ++version_;
    return true;
}

void Terrain::OnValidate() {
    // Content gives the fields one by one; an inconsistent pair falls back to a flat field of the same
    // resolution so that the scene still loads, and the log says what to fix.
    const size_t expected =
        static_cast<size_t>(std::max(resolution_, 2)) * static_cast<size_t>(std::max(resolution_, 2));
    // Both conditions matter: resolution 0 with 4 heights matches the expected count of 4, yet is
    // still reset to resolution 2 with four zeros.
    if (resolution_ < 2 || heights_.size() != expected) {
        Log::Error(Format("Terrain '{0}': heightmapResolution {1} needs {2} heights, the content gives {3}; "
                          "using a flat terrain. Fix the 'heights' list.",
                          entity().name(), resolution_, expected, heights_.size()),
                   this);
        resolution_ = std::max(resolution_, 2);
        heights_.assign(expected, 0.0f);
    }
    for (float& h : heights_)
        h = std::clamp(std::isfinite(h) ? h : 0.0f, 0.0f, 1.0f);
    // Applies the size limits to the loaded value and bumps the version, which also covers the
    // heights written directly above.
    SetSize(size_);
}

Vector3 Terrain::origin() const {
    return transform().position();
}

float Terrain::HeightAt(int x, int z) const {
    x = std::clamp(x, 0, resolution_ - 1);
    z = std::clamp(z, 0, resolution_ - 1);
    // Row-major: at resolution 3, sample (1, 2) is element 2 * 3 + 1 = 7.
    return heights_[static_cast<size_t>(z) * resolution_ + x] * size_.y;
}

float Terrain::SampleHeight(const Vector3& worldPosition) const {
    const Vector3 o = origin();
    const float gx =
        std::clamp((worldPosition.x - o.x) / cellWidth(), 0.0f, static_cast<float>(resolution_ - 1));
    const float gz =
        std::clamp((worldPosition.z - o.z) / cellLength(), 0.0f, static_cast<float>(resolution_ - 1));
    // The cell index stops one short of the last sample so that x + 1 exists. With 5 samples over
    // 100 m, an offset of 60 gives gx 2.4, so cell 2 and fx 0.4; the far edge gives gx 4, so cell
    // 3 and fx 1.
    const int x = std::min(static_cast<int>(gx), resolution_ - 2);
    const int z = std::min(static_cast<int>(gz), resolution_ - 2);
    const float fx = gx - static_cast<float>(x);
    const float fz = gz - static_cast<float>(z);
    const float h00 = HeightAt(x, z), h10 = HeightAt(x + 1, z), h01 = HeightAt(x, z + 1),
                h11 = HeightAt(x + 1, z + 1);
    // Each triangle is a plane through three corners. With h00 = 0, h01 = 2, h11 = 4, fx = 0.25
    // and fz = 0.5 the result is 0 + 2 * 0.25 + 2 * 0.5 = 1.5. On the diagonal both formulas
    // agree.
    if (fz > fx) return h00 + (h11 - h01) * fx + (h01 - h00) * fz;
    return h00 + (h10 - h00) * fx + (h11 - h10) * fz;
}

bool Terrain::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    const Vector3 o = origin();
    const float maxH = *std::max_element(heights_.begin(), heights_.end()) * size_.y;
    const float minH = *std::min_element(heights_.begin(), heights_.end()) * size_.y;
    const Vector3 lo(o.x, o.y + minH, o.z);
    const Vector3 hi(o.x + size_.x, o.y + maxH, o.z + size_.z);

    // Clip the ray to the terrain's box (slab test), then walk the cells under it in order.
    float t0 = 0, t1 = maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
        const float d = ray.direction[axis];
        // A ray parallel to this pair of faces never crosses them: it misses if it starts outside,
        // otherwise the axis sets no limit.
        if (std::fabs(d) < 1e-12f) {
            if (ray.origin[axis] < lo[axis] || ray.origin[axis] > hi[axis]) return false;
            continue;
        }
        float a = (lo[axis] - ray.origin[axis]) / d;
        float b = (hi[axis] - ray.origin[axis]) / d;
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        if (t0 > t1) return false;
    }

    const float cw = cellWidth(), cl = cellLength();
    const Vector3 start = ray.GetPoint(t0);
    // Entering at the far face, or rounding there, can give an index one past the last cell, hence
    // the clamp.
    int cx = std::clamp(static_cast<int>((start.x - o.x) / cw), 0, resolution_ - 2);
    int cz = std::clamp(static_cast<int>((start.z - o.z) / cl), 0, resolution_ - 2);
    const int stepX = ray.direction.x > 0 ? 1 : -1;
    const int stepZ = ray.direction.z > 0 ? 1 : -1;
    const float inf = std::numeric_limits<float>::infinity();
    const float dtX = std::fabs(ray.direction.x) > 1e-12f ? cw / std::fabs(ray.direction.x) : inf;
    const float dtZ = std::fabs(ray.direction.z) > 1e-12f ? cl / std::fabs(ray.direction.z) : inf;
    // Ray parameter of the next x border, measured from the ray's origin and not from the clipped
    // start, so it compares directly with t1. With 25 m cells from 0, origin x 60 and direction x
    // 1, cell 2 ends at (75 - 60) / 1 = 15; with direction x -1 it ends at (50 - 60) / -1 = 10.
    float nextX =
        std::fabs(ray.direction.x) > 1e-12f
            ? (o.x + static_cast<float>(cx + (stepX > 0 ? 1 : 0)) * cw - ray.origin.x) / ray.direction.x
            : inf;
    float nextZ =
        std::fabs(ray.direction.z) > 1e-12f
            ? (o.z + static_cast<float>(cz + (stepZ > 0 ? 1 : 0)) * cl - ray.origin.z) / ray.direction.z
            : inf;

    while (cx >= 0 && cz >= 0 && cx < resolution_ - 1 && cz < resolution_ - 1) {
        const auto vertex = [&](int x, int z) {
            return Vector3(o.x + static_cast<float>(x) * cw, o.y + HeightAt(x, z),
                           o.z + static_cast<float>(z) * cl);
        };
        const Vector3 v00 = vertex(cx, cz), v10 = vertex(cx + 1, cz), v01 = vertex(cx, cz + 1),
                      v11 = vertex(cx + 1, cz + 1);
        float best = inf;
        Vector3 normal;
        for (const auto& tri :
             {std::array<Vector3, 3>{v00, v01, v11}, std::array<Vector3, 3>{v00, v11, v10}}) {
            const float t = IntersectTriangle(ray, tri[0], tri[1], tri[2]);
            if (t >= 0 && t <= maxDistance && t < best) {
                best = t;
                normal = Vector3::Cross(tri[1] - tri[0], tri[2] - tri[0]).normalized();
            }
        }
        // Cells are visited in ray order and each triangle stays within its own cell, so the first
        // cell with a hit holds the nearest one.
        if (best < inf) {
            // The normal points up even when the ray comes from below.
            if (normal.y < 0) normal = -normal;
            hit = RaycastHit{};
            hit.distance = best;
            hit.point = ray.GetPoint(best);
            hit.normal = normal;
            return true;
        }
        const float tNext = std::min(nextX, nextZ);
        // The next border lies beyond the clipped range, so no further cell can be hit. A vertical
        // ray has both borders at infinity and stops here after its single cell.
        if (tNext > t1) break;
        // On a tie z steps first and x follows on the next pass at the same parameter, so a ray
        // through a grid corner moves on without losing track of its borders.
        if (nextX < nextZ) {
            cx += stepX;
            nextX += dtX;
        } else {
            cz += stepZ;
            nextZ += dtZ;
        }
    }
    return false;
}

void Terrain::Describe(TypeBuilder<Terrain>& t) {
    t.Base<Component>();
    // The fields bind to the members themselves and bypass the checks in the setters, which is why
    // OnValidate repeats them.
    t.Field("size", &Terrain::size_);
    t.Field("heightmapResolution", &Terrain::resolution_);
    t.Field("heights", &Terrain::heights_);
    t.Property("size", &Terrain::SetSize);
}

} // namespace Engine
