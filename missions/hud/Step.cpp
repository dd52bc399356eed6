/*
 * Holds the data of a tutorial step and carries out the lifting of its target button. CatchButton
 * records where the button sits, moves it under the given backdrop and attaches a TutorialButton;
 * FreeButton reads that record to reverse the move, then clears it. The catched_ flag tells both
 * whether the record is valid, so a lift must be freed before another can be recorded.
 */
#include "missions/hud/Step.h"

#include "engine/core/Entity.h"
#include "engine/log/Log.h"

namespace QuestEngine {

void Step::Init(std::string text, Engine::Vector3 arrowValue, Engine::Vector2 popupPosition, bool showArrow) {
    message = std::move(text);
    arrow_value = arrowValue;
    popup_position = popupPosition;
    show_arrow = showArrow;
}

void Step::CopyFrom(Step* other) {
    if (!other) {
        Engine::Log::Warning("Step " + name() + ": CopyFrom needs a step to copy from.", this);
        return;
    }
    // Init takes the text by value, so the move inside it consumes a copy and `other` keeps its
    // message.
    Init(other->message, other->arrow_value, other->popup_position, other->show_arrow);
}

void Step::Complete() {
    _onComplete.Invoke();
}

Engine::Transform* Step::Button() const {
    GameCore::TransformVariable* variable = _targetButton.get();
    return variable ? variable->value() : nullptr;
}

TutorialButton* Step::CatchButton(Engine::Transform* back, std::function<void()> action) {
    Engine::Transform* button = Button();
    if (!button) {
        // A step without a button variable is a normal case and stays silent; only a variable that
        // is set but holds no transform is reported.
        if (_targetButton)
            Engine::Log::Warning("Step " + name() +
                                     ": its target button variable refers to no button; nothing is lifted.",
                                 this);
        return nullptr;
    }
    if (catched_) {
        // Lifted already: keep the first record, which holds the button's real place.
        if (TutorialButton* lifted = catchedButton_.get()) return lifted;
        // The button is still lifted but its TutorialButton is gone: a new one gets the action
        // stored at lift time, and the `action` of this call is ignored.
        auto* replacement = button->entity().AddComponent<TutorialButton>();
        catchedToken_ = replacement->AddListener(_catchedAction);
        catchedButton_ = replacement;
        return replacement;
    }
    // Parent and index must be read before SetParent, which makes `back` the parent and changes
    // the index. A button at index 2 gets 2 back in FreeButton.
    _buttonParent = button->parent();
    _catchedIndex = button->GetSiblingIndex();
    _catchedAction = std::move(action);
    auto* tutorialButton = button->entity().AddComponent<TutorialButton>();
    if (_catchedAction) catchedToken_ = tutorialButton->AddListener(_catchedAction);
    button->SetParent(back, true);
    // Set after reparenting, because keeping the world placement may rewrite the local scale.
    button->SetLocalScale(Engine::Vector3::one());
    catchedButton_ = tutorialButton;
    catched_ = true;
    return tutorialButton;
}

void Step::FreeButton() {
    if (!catched_) return;
    if (Engine::Transform* button = Button()) {
        // The parent comes first, since a sibling index counts among the current parent's
        // children.
        button->SetParent(_buttonParent.get(), true);
        button->SetSiblingIndex(_catchedIndex);
    }
    if (TutorialButton* tutorialButton = catchedButton_.get()) {
        // Delete takes effect only at the end of the frame, so the action is removed now to keep a
        // click before then from running it.
        tutorialButton->RemoveListener(catchedToken_);
        tutorialButton->Delete();
    }
    catched_ = false;
    _buttonParent.Reset();
    _catchedAction = nullptr;
    _catchedIndex = 0;
    catchedButton_.Reset();
    catchedToken_ = {};
}

void Step::Describe(Engine::TypeBuilder<Step>& t) {
    t.Base<Engine::Asset>();
    ENGINE_FIELD(t, message);
    ENGINE_FIELD(t, arrow_value);
    ENGINE_FIELD(t, show_arrow);
    ENGINE_FIELD(t, popup_position);
    ENGINE_FIELD(t, _targetButton);
    ENGINE_FIELD(t, _onComplete);
    t.Property("Message", &Step::SetMessage);
    t.Property("Arrow_value", &Step::SetArrow_value);
    t.Property("Show_arrow", &Step::SetShow_arrow);
    t.Property("Popup_position", &Step::SetPopup_position);
    t.Operation("Complete", &Step::Complete);
    t.Operation("FreeButton", &Step::FreeButton);
    t.Operation<Step*>("CopyFrom", &Step::CopyFrom);
}

} // namespace QuestEngine
