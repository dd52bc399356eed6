/*
 * Puts a Step on screen and manages the button it lifts. ShowStep frees the previous step's
 * button, opens the pop-up, fills it through ShowContent, lifts the new button and finally raises
 * the step's event. LoadStep uses ShowContent alone, and ReadStep goes the other way, from the
 * widgets to a new Step. Widget references may be unset; the parts they serve are then skipped.
 */
#include "missions/hud/TutorialController.h"

#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"

namespace QuestEngine {

void TutorialController::ShowStep(Step* step) {
    if (!step) {
        Engine::Log::Warning("TutorialController on " + name() + ": ShowStep was given no step.", this);
        return;
    }
    // A button the previous step still holds up would otherwise stay under the backdrop for good.
    FreeButton();
    if (GameCore::PopupAnimationTween* animation = popupAnimtion.get()) animation->Open();
    ShowContent(*step);
    // The callback only closes the pop-up; putting the button back is left to FreeButton. It holds
    // a Ref to the animation, which may be gone by the time of the click.
    _catchedButton = step->CatchButton(_back.get(), [animation = popupAnimtion] {
        if (GameCore::PopupAnimationTween* alive = animation.get()) alive->Close();
    });
    if (Engine::Entity* closeButton = _closeButtonGO.get()) closeButton->SetActive(!_catchedButton);
    // Stored only after the old step was freed through this same field, and before Complete, so
    // that a listener calling FreeButton reaches the new step.
    _currentStep = step;
    step->Complete();
}

void TutorialController::FreeButton() {
    if (Step* step = _currentStep.get()) step->FreeButton();
    _catchedButton.Reset();
}

void TutorialController::LoadStep(Step* step) {
    if (step) ShowContent(*step);
}

void TutorialController::ShowContent(const Step& step) {
    if (Engine::RichLabel* label = message.get()) label->SetText(step.message);
    if (Engine::RectTransform* window = popup.get()) window->SetAnchoredPosition(step.popup_position);
    if (Engine::RectTransform* pointer = arrow.get()) {
        pointer->entity().SetActive(step.show_arrow);
        // A hidden pointer keeps its former position and rotation.
        if (step.show_arrow) {
            pointer->SetAnchoredPosition(step.ArrowPosition());
            pointer->SetLocalRotation(step.ArrowRotation());
        }
    }
}

Step* TutorialController::ReadStep() {
    Step* step = Engine::Runtime::Current().CreateAsset<Step>("Step");
    step->message = message ? message->text() : std::string();
    if (Engine::RectTransform* pointer = arrow.get()) {
        const Engine::Vector2 position = pointer->anchoredPosition();
        // Packs the pointer as ShowContent unpacks it: position (120, -40) turned by 90 degrees
        // becomes (120, -40, 90). The button variable and the event of the new step stay at their
        // defaults.
        step->arrow_value = Engine::Vector3(position.x, position.y, pointer->localEulerAngles().z);
        step->show_arrow = pointer->entity().activeSelf();
    }
    if (Engine::RectTransform* window = popup.get()) step->popup_position = window->anchoredPosition();
    return step;
}

void TutorialController::Describe(Engine::TypeBuilder<TutorialController>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, popupAnimtion);
    ENGINE_FIELD(t, message);
    ENGINE_FIELD(t, _back);
    ENGINE_FIELD(t, _closeButtonGO);
    ENGINE_FIELD(t, arrow);
    ENGINE_FIELD(t, popup);
    ENGINE_FIELD(t, _currentStep);
    t.Operation<Step*>("ShowStep", &TutorialController::ShowStep);
    t.Operation("FreeButton", &TutorialController::FreeButton);
    t.Operation<Step*>("LoadStep", &TutorialController::LoadStep);
}

} // namespace QuestEngine
