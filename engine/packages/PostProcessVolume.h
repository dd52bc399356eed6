#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/reflect/TypeBuilder.h"

namespace Engine {

/// The vignette effect: the screen darkens toward its edges in `color`.
class Vignette {
public:
    [[nodiscard]] bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    [[nodiscard]] const Color& color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    /// 0 (none) to 1 (full); values outside are clamped.
    [[nodiscard]] float intensity() const { return intensity_; }
    void SetIntensity(float intensity) { intensity_ = intensity < 0 ? 0 : intensity > 1 ? 1 : intensity; }
    /// 0.01 (hard edge) to 1 (soft); values outside are clamped.
    [[nodiscard]] float smoothness() const { return smoothness_; }
    void SetSmoothness(float s) { smoothness_ = s < 0.01f ? 0.01f : s > 1 ? 1 : s; }

    static void Describe(TypeBuilder<Vignette>& t) {
        t.Field("enabled", &Vignette::enabled_);
        t.Field("color", &Vignette::color_);
        t.Field("intensity", &Vignette::intensity_);
        t.Field("smoothness", &Vignette::smoothness_);
    }

private:
    bool enabled_ = true;
    Color color_ = Color(0, 0, 0, 1);
    float intensity_ = 0;
    float smoothness_ = 0.2f;
};

/// The effect settings a volume applies.
struct PostProcessProfile {
    Vignette vignette;

    static void Describe(TypeBuilder<PostProcessProfile>& t) { ENGINE_FIELD(t, vignette); }
};

/// Applies its profile to the camera while live, with `weight` (0..1); a global volume applies
/// everywhere, a local one only inside its entity's colliders.
class PostProcessVolume final : public Component {
public:
    [[nodiscard]] PostProcessProfile& profile() { return profile_; }
    [[nodiscard]] const PostProcessProfile& profile() const { return profile_; }
    [[nodiscard]] bool isGlobal() const { return isGlobal_; }
    void SetIsGlobal(bool global) { isGlobal_ = global; }
    [[nodiscard]] float weight() const { return weight_; }
    /// Clamped to 0..1.
    void SetWeight(float weight) { weight_ = weight < 0 ? 0 : weight > 1 ? 1 : weight; }
    /// The vignette intensity the camera sees: the profile's, times the weight, 0 while not live or
    /// with the vignette off.
    [[nodiscard]] float effectiveVignetteIntensity() const {
        return isActiveAndEnabled() && profile_.vignette.enabled() ? profile_.vignette.intensity() * weight_
                                                                   : 0;
    }

    static void Describe(TypeBuilder<PostProcessVolume>& t) {
        t.Base<Component>();
        t.Field("isGlobal", &PostProcessVolume::isGlobal_);
        t.Field("weight", &PostProcessVolume::weight_);
        t.Field("profile", &PostProcessVolume::profile_);
    }

private:
    PostProcessProfile profile_;
    bool isGlobal_ = true;
    float weight_ = 1;
};

} // namespace Engine
