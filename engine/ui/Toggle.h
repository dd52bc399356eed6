#pragma once

#include "engine/events/SceneEvent.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"

namespace Engine {

/// An on/off switch. Changing the state raises `onValueChanged` with the new state (not when it is
/// set to the state it already has, nor through SetIsOnWithoutNotify); a click flips it.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    SceneEvent<bool> onValueChanged;

    [[nodiscard]] bool isOn() const { return isOn_; }
    void SetIsOn(bool on) {
        if (on == isOn_) return;
        isOn_ = on;
        onValueChanged.Invoke(on);
    }
    void SetIsOnWithoutNotify(bool on) { isOn_ = on; }

    void OnPointerClick(PointerEventData& data) override {
        if (data.button == 0 && IsInteractable()) SetIsOn(!isOn_);
    }

    static void Describe(TypeBuilder<Toggle>& t) {
        t.Base<Selectable>();
        t.Field("isOn", &Toggle::isOn_);
        ENGINE_FIELD(t, onValueChanged);
        t.Property("isOn", &Toggle::SetIsOn);
        t.Operation("SetIsOnWithoutNotify", &Toggle::SetIsOnWithoutNotify);
    }

private:
    bool isOn_ = true;
};

} // namespace Engine
