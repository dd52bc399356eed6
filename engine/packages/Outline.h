#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/reflect/TypeBuilder.h"

namespace Engine {

/// Highlights its entity's renderers with an outline while the component is enabled (targets are lit
/// by enabling it). The renderer reads the colour and width each frame.
class Outline final : public Component {
public:
    [[nodiscard]] const Color& outlineColor() const { return color_; }
    void SetOutlineColor(const Color& color) { color_ = color; }
    /// Screen pixels.
    [[nodiscard]] float outlineWidth() const { return width_; }
    void SetOutlineWidth(float width) { width_ = width < 0 ? 0 : width; }
    /// Whether the outline is drawn now (enabled on an active entity).
    [[nodiscard]] bool isVisible() const { return isActiveAndEnabled(); }

    static void Describe(TypeBuilder<Outline>& t) {
        t.Base<Component>();
        t.Field("outlineColor", &Outline::color_);
        t.Field("outlineWidth", &Outline::width_);
        t.Property("OutlineColor", &Outline::SetOutlineColor);
    }

private:
    Color color_ = Color(1, 1, 1, 1);
    float width_ = 2;
};

} // namespace Engine
