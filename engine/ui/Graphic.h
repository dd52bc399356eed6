#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/reflect/TypeBuilder.h"

namespace Engine {

class RectTransform;

/// Something drawn on a UI rectangle: a colour, and whether pointers can hit it.
class Graphic : public Component {
public:
    [[nodiscard]] const Color& color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    /// The colour's alpha, 0..1 (not clamped, as colours are not).
    void SetAlpha(float alpha) { color_.a = alpha; }
    [[nodiscard]] bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }
    /// The entity's rect transform, or null when it has a plain transform.
    [[nodiscard]] RectTransform* rectTransform() const;

    static void Describe(TypeBuilder<Graphic>& t) {
        t.Base<Component>();
        t.Field("color", &Graphic::color_);
        t.Field("raycastTarget", &Graphic::raycastTarget_);
        t.Property("color", &Graphic::SetColor);
    }

private:
    Color color_ = Color(1, 1, 1, 1);
    bool raycastTarget_ = true;
};

} // namespace Engine
