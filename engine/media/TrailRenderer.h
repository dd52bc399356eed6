#pragma once

#include "engine/math/Vector3.h"
#include "engine/media/Renderer.h"

#include <vector>

namespace Engine {

/// A trail behind a moving entity: after every frame's LateUpdate it records the entity's world
/// position when that is at least `minVertexDistance` from the newest point, and drops points older
/// than `time` seconds (scaled time). Points are oldest first.
class TrailRenderer : public Renderer {
public:
    /// Seconds a point lives.
    [[nodiscard]] float time() const { return time_; }
    void SetTime(float seconds) { time_ = seconds < 0 ? 0 : seconds; }
    [[nodiscard]] float minVertexDistance() const { return minVertexDistance_; }
    void SetMinVertexDistance(float distance) { minVertexDistance_ = distance < 0 ? 0 : distance; }
    /// While false no points are added (old ones still age out).
    [[nodiscard]] bool emitting() const { return emitting_; }
    void SetEmitting(bool emitting) { emitting_ = emitting; }

    [[nodiscard]] int positionCount() const { return static_cast<int>(points_.size()); }
    /// The point at `index` (0 oldest); the zero vector out of range.
    [[nodiscard]] Vector3 GetPosition(int index) const;
    /// Every point, oldest first.
    [[nodiscard]] std::vector<Vector3> GetPositions() const;
    /// Appends a point now (it ages like recorded ones).
    void AddPosition(const Vector3& position);
    /// Removes every point.
    void Clear() { points_.clear(); }

    static void Describe(TypeBuilder<TrailRenderer>& t) {
        t.Base<Renderer>();
        t.Field("time", &TrailRenderer::time_);
        t.Field("minVertexDistance", &TrailRenderer::minVertexDistance_);
        t.Field("emitting", &TrailRenderer::emitting_);
        t.Operation("Clear", &TrailRenderer::Clear);
        t.Property("emitting", &TrailRenderer::SetEmitting);
    }

    void OnValidate() override {
        SetTime(time_);
        SetMinVertexDistance(minVertexDistance_);
    }

protected:
    void LateUpdate() override;

private:
    struct Point {
        Vector3 position;
        double time = 0; // scaled time it was added
    };

    float time_ = 5;
    float minVertexDistance_ = 0.1f;
    bool emitting_ = true;
    std::vector<Point> points_;
};

} // namespace Engine
