/*
 * Passes label text and the pressable state to two widgets that may be absent; a setter without
 * its widget does nothing, and a button without its control reads as not interactable.
 */
#include "missions/rewards/RewardedButton.h"

#include "engine/text/Format.h"

namespace QuestEngine {

void RewardedButton::OnValidate() {
    // References that are already set are kept, so the lookup never replaces wiring done by hand.
    if (!_text) _text = GetComponentInChildren<Engine::RichLabel>(true);
    if (!_button) _button = GetComponent<Engine::Selectable>();
}

void RewardedButton::SetText(const std::string& value) {
    // The value is not stored, so a later change of `_format` shows only after the next call.
    if (Engine::RichLabel* label = _text.get()) label->SetText(Engine::Format(_format, value));
}

bool RewardedButton::interactable() const {
    const Engine::Selectable* button = _button.get();
    return button && button->interactable();
}

void RewardedButton::SetInteractable(bool interactable) {
    if (Engine::Selectable* button = _button.get()) button->SetInteractable(interactable);
}

void RewardedButton::Describe(Engine::TypeBuilder<RewardedButton>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, _format);
    ENGINE_FIELD(t, _text);
    ENGINE_FIELD(t, _button);
    t.Property("text", &RewardedButton::SetText);
    t.Property("interactable", &RewardedButton::SetInteractable);
}

} // namespace QuestEngine
