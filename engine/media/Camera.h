#pragma once

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"

#include <array>
#include <vector>

namespace Engine {

/// A view of the world. Nothing is drawn; the camera keeps what the game sets: field of view, clip
/// planes and the per-layer culling distances (0 for a layer: it uses the far plane).
class Camera : public Component {
public:
    static constexpr int kLayerCount = 32;

    /// The first live camera tagged "MainCamera", in live order; null when there is none.
    [[nodiscard]] static Camera* main();

    /// Vertical, in degrees, 1..179 (clamped).
    [[nodiscard]] float fieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees);
    /// World units.
    [[nodiscard]] float nearClipPlane() const { return nearClipPlane_; }
    void SetNearClipPlane(float distance) { nearClipPlane_ = distance; }
    [[nodiscard]] float farClipPlane() const { return farClipPlane_; }
    void SetFarClipPlane(float distance) { farClipPlane_ = distance; }

    /// The culling distance of each layer (index = layer), world units; 0 means the far plane.
    [[nodiscard]] const std::array<float, kLayerCount>& layerCullDistances() const {
        return layerCullDistances_;
    }
    /// Takes exactly 32 distances; another count is refused with an error and changes nothing.
    void SetLayerCullDistances(const std::vector<float>& distances);
    /// The distance beyond which `layer` (0..31) is not drawn: its culling distance, or the far plane.
    [[nodiscard]] float CullDistance(int layer) const;

    static void Describe(TypeBuilder<Camera>& t) {
        t.Base<Component>();
        t.Field("fieldOfView", &Camera::fieldOfView_);
        t.Field("nearClipPlane", &Camera::nearClipPlane_);
        t.Field("farClipPlane", &Camera::farClipPlane_);
        t.Field("layerCullDistances", &Camera::authoredDistances_);
        t.Property("fieldOfView", &Camera::SetFieldOfView);
    }

    void OnValidate() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float fieldOfView_ = 60;
    float nearClipPlane_ = 0.3f;
    float farClipPlane_ = 1000;
    std::vector<float> authoredDistances_; // content: empty (all 0) or 32 entries
    std::array<float, kLayerCount> layerCullDistances_{};
};

} // namespace Engine
