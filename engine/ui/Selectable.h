#pragma once

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Graphic.h"

namespace Engine {

/// The base of widgets the player presses: an interactable flag and the graphic that shows the state.
/// A widget reacts only while live, interactable, and not under a non-interactable canvas group.
class Selectable : public Component {
public:
    [[nodiscard]] bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    [[nodiscard]] Graphic* targetGraphic() const { return targetGraphic_.get(); }
    void SetTargetGraphic(Graphic* graphic) { targetGraphic_ = Ref<Graphic>(graphic); }
    /// Live, interactable and every canvas group above allows interaction.
    [[nodiscard]] bool IsInteractable() const;

    static void Describe(TypeBuilder<Selectable>& t) {
        t.Base<Component>();
        t.Field("interactable", &Selectable::interactable_);
        t.Field("targetGraphic", &Selectable::targetGraphic_);
        t.Property("interactable", &Selectable::SetInteractable);
    }

private:
    bool interactable_ = true;
    Ref<Graphic> targetGraphic_;
};

} // namespace Engine
