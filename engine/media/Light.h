#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/reflect/TypeBuilder.h"

namespace Engine {

/// How a light shines.
enum class LightType { Spot = 0, Directional = 1, Point = 2 };

/// A light source: kind, colour, intensity and range. Nothing is lit; tweens and game code read and
/// write these values (see Tweens::Intensity and Tweens::ColorTo for lights).
class Light : public Component {
public:
    [[nodiscard]] LightType type() const { return type_; }
    void SetType(LightType type) { type_ = type; }
    [[nodiscard]] const Color& color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    /// At least 0 (clamped); 1 is the authored brightness of the colour.
    [[nodiscard]] float intensity() const { return intensity_; }
    void SetIntensity(float intensity) { intensity_ = intensity < 0 ? 0 : intensity; }
    /// World units (point and spot lights).
    [[nodiscard]] float range() const { return range_; }
    void SetRange(float range) { range_ = range < 0 ? 0 : range; }

    static void Describe(TypeBuilder<Light>& t) {
        t.Base<Component>();
        t.Field("type", &Light::type_);
        t.Field("color", &Light::color_);
        t.Field("intensity", &Light::intensity_);
        t.Field("range", &Light::range_);
        t.Property("color", &Light::SetColor);
        t.Property("intensity", &Light::SetIntensity);
    }

    void OnValidate() override {
        SetIntensity(intensity_);
        SetRange(range_);
    }

private:
    LightType type_ = LightType::Directional;
    Color color_ = Color(1, 1, 1, 1);
    float intensity_ = 1;
    float range_ = 10;
};

} // namespace Engine
