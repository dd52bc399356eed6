/*
 * Passes pointer clicks on to the onClick listeners.
 */
#include "missions/hud/TutorialButton.h"

#include "engine/runtime/Runtime.h"

namespace QuestEngine {

void TutorialButton::Delete() {
    Engine::Destroy(this);
}

void TutorialButton::OnPointerClick(Engine::PointerEventData&) {
    // A click that arrives while the component is disabled or its entity inactive raises nothing.
    if (isActiveAndEnabled()) onClick.Invoke();
}

void TutorialButton::Describe(Engine::TypeBuilder<TutorialButton>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, onClick);
    t.Operation("Delete", &TutorialButton::Delete);
}

} // namespace QuestEngine
