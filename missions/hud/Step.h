#pragma once

#include "GameCore/events/SceneEventVoid.h"
#include "GameCore/variables/TransformVariable.h"
#include "engine/core/Asset.h"
#include "engine/core/Transform.h"
#include "engine/events/Delegate.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "missions/hud/TutorialButton.h"

#include <functional>
#include <string>

namespace QuestEngine {

/// One tutorial step: the pop-up's text and place, the pointer, and optionally a real UI button
/// (`_targetButton`) that the step lifts above the blocking backdrop while it is shown.
///
/// A step remembers one lift at a time: `CatchButton` records the button's parent and sibling
/// position and adds a `TutorialButton`; `FreeButton` undoes exactly that and forgets it.
class Step : public Engine::Asset {
public:
    [[nodiscard]] const std::string& Message() const { return message; }
    void SetMessage(std::string text) { message = std::move(text); }
    /// x, y: the pointer's anchored position; z: its rotation about the screen normal, degrees.
    [[nodiscard]] const Engine::Vector3& Arrow_value() const { return arrow_value; }
    void SetArrow_value(Engine::Vector3 value) { arrow_value = value; }
    [[nodiscard]] bool Show_arrow() const { return show_arrow; }
    void SetShow_arrow(bool show) { show_arrow = show; }
    [[nodiscard]] const Engine::Vector2& Popup_position() const { return popup_position; }
    void SetPopup_position(Engine::Vector2 position) { popup_position = position; }
    [[nodiscard]] Engine::Vector2 ArrowPosition() const { return {arrow_value.x, arrow_value.y}; }
    [[nodiscard]] Engine::Quaternion ArrowRotation() const {
        return Engine::Quaternion::Euler(0, 0, arrow_value.z);
    }

    void Init(std::string text, Engine::Vector3 arrowValue, Engine::Vector2 popupPosition, bool showArrow);
    /// Copies message, pointer and pop-up place from `other` (not the button nor the wiring).
    void CopyFrom(Step* other);
    /// Raises `_onComplete`.
    void Complete();

    /// Lifts the target button under `back` (scale 1, screen position kept) and adds `action` to the
    /// `TutorialButton` it gets. Returns that `TutorialButton`, or null without a target button. While
    /// the button is lifted a second call returns the same `TutorialButton` and records nothing new.
    TutorialButton* CatchButton(Engine::Transform* back, std::function<void()> action);
    /// Puts a lifted button back under its former parent at its former sibling position, removes the
    /// action and the `TutorialButton`, and forgets the lift. Does nothing when nothing is lifted.
    void FreeButton();
    /// True between CatchButton and FreeButton.
    [[nodiscard]] bool HasCatchedButton() const { return catched_; }

    std::string message;
    Engine::Vector3 arrow_value;
    bool show_arrow = true;
    Engine::Vector2 popup_position;
    Engine::Ref<GameCore::TransformVariable> _targetButton;
    GameCore::SceneEventVoid _onComplete;

    static void Describe(Engine::TypeBuilder<Step>& t);

private:
    [[nodiscard]] Engine::Transform* Button() const;

    // The lift in progress.
    bool catched_ = false;
    Engine::Ref<Engine::Transform> _buttonParent;
    std::function<void()> _catchedAction;
    int _catchedIndex = 0;
    Engine::Ref<TutorialButton> catchedButton_;
    Engine::DelegateToken catchedToken_;
};

} // namespace QuestEngine
