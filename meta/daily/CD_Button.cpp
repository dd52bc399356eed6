/*
 * Runs a button cooldown on a tween. StartCD locks the button and starts the tween, whose updates
 * set the fill and whose completion calls EndCD to unlock it; the started flag blocks a second
 * start meanwhile.
 */
#include "meta/daily/CD_Button.h"

#include "engine/tween/Tweens.h"

namespace QuestEngine {

void CD_Button::Awake() {
    if (!selectable) selectable = GetComponent<Engine::Selectable>();
}

void CD_Button::StartCD() {
    if (started) return;
    // Set before OnStartCD is raised, so a handler that calls StartCD again returns at once.
    started = true;
    if (Engine::Selectable* button = selectable.get()) button->SetInteractable(false);
    if (Engine::Image* image = fill.get()) {
        image->SetEnabled(true);
        image->SetFillAmount(1);
    }
    OnStartCD.Invoke();

    // Read once: changing cdTime during a cooldown affects only the next one.
    const float seconds = cdTime.value();
    const Engine::Ref<CD_Button> self(this);
    tween_ = Engine::Tweens::Float(0, seconds, seconds, [self, seconds](float value) {
                 CD_Button* button = self.get();
                 if (!button || seconds <= 0) return;
                 // The tweened value is in seconds, so 3 of 12 seconds gives a fill of 0.25. The
                 // check above prevents a division by zero.
                 if (Engine::Image* image = button->fill.get()) image->SetFillAmount(value / seconds);
             }).OnComplete([self] {
        if (CD_Button* button = self.get()) button->EndCD();
    });
}

void CD_Button::EndCD() {
    if (Engine::Selectable* button = selectable.get()) button->SetInteractable(true);
    if (Engine::Image* image = fill.get()) image->SetEnabled(false);
    OnEndCD.Invoke();
    started = false;
}

void CD_Button::OnDestroy() {
    tween_.Kill();
}

void CD_Button::Describe(Engine::TypeBuilder<CD_Button>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, selectable);
    ENGINE_FIELD(t, fill);
    ENGINE_FIELD(t, cdTime);
    ENGINE_FIELD(t, OnStartCD);
    ENGINE_FIELD(t, OnEndCD);
    t.Operation("StartCD", &CD_Button::StartCD);
}

} // namespace QuestEngine
