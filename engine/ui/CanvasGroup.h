/*
 * Holds the opacity and pointer settings of a UI subtree and describes them for reflection. It
 * only stores the values; applying them to the subtree is up to the code that reads them.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"

namespace Engine {

/// Fades a UI subtree as one, and can make it ignore pointers.
class CanvasGroup : public Component {
public:
    /// 0..1, clamped.
    [[nodiscard]] float alpha() const { return alpha_; }
    // Out-of-range input is pulled to the nearer end: -0.2 becomes 0 and 1.3 becomes 1.
    void SetAlpha(float alpha) { alpha_ = alpha < 0 ? 0 : alpha > 1 ? 1 : alpha; }
    [[nodiscard]] bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    /// False: pointers pass through the subtree.
    [[nodiscard]] bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }

    static void Describe(TypeBuilder<CanvasGroup>& t) {
        t.Base<Component>();
        // The fields bind straight to the members, while the properties further down go through
        // the setters, so only the property route clamps alpha.
        t.Field("alpha", &CanvasGroup::alpha_);
        t.Field("interactable", &CanvasGroup::interactable_);
        t.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts_);
        t.Property("alpha", &CanvasGroup::SetAlpha);
        t.Property("interactable", &CanvasGroup::SetInteractable);
        t.Property("blocksRaycasts", &CanvasGroup::SetBlocksRaycasts);
    }

    // Clamps an alpha that was written to the field without passing through SetAlpha.
    void OnValidate() override { SetAlpha(alpha_); }

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

} // namespace Engine
