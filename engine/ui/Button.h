#pragma once

#include "engine/events/SceneEvent.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"

namespace Engine {

/// A push button: a click raises `onClick` while the button is interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    SceneEvent<> onClick;

    /// Left clicks only, as a pressed button would.
    void OnPointerClick(PointerEventData& data) override {
        if (data.button == 0 && IsInteractable()) onClick.Invoke();
    }

    static void Describe(TypeBuilder<Button>& t) {
        t.Base<Selectable>();
        ENGINE_FIELD(t, onClick);
    }
};

} // namespace Engine
