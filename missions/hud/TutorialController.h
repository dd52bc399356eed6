#pragma once

#include "GameCore/tweens/PopupAnimationTween.h"
#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichLabel.h"
#include "missions/hud/Step.h"
#include "missions/hud/TutorialButton.h"

namespace QuestEngine {

/// Shows tutorial steps in a pop-up: the message, the pointer, and, when the step names a button,
/// that real button lifted above the blocking backdrop `_back` so that only it can be pressed;
/// pressing it does its own job and closes the pop-up. Without a lifted button the pop-up's own
/// close button is shown instead.
class TutorialController : public Engine::Component {
public:
    /// Opens the pop-up with `step`, lifting its button (after putting back one a previous step still
    /// holds up), then raises the step's `_onComplete`.
    void ShowStep(Step* step);
    /// Puts the current step's lifted button back; nothing when none is lifted.
    void FreeButton();
    /// A new step holding what the pop-up shows now (an authoring helper).
    [[nodiscard]] Step* ReadStep();
    /// Shows `step`'s message, pop-up place and pointer without animating or lifting (an authoring
    /// preview).
    void LoadStep(Step* step);

    Engine::Ref<GameCore::PopupAnimationTween> popupAnimtion;
    Engine::Ref<Engine::RichLabel> message;
    Engine::Ref<Engine::RectTransform> _back;
    Engine::Ref<Engine::Entity> _closeButtonGO;
    Engine::Ref<Engine::RectTransform> arrow;
    Engine::Ref<Engine::RectTransform> popup;
    Engine::Ref<Step> _currentStep;
    Engine::Ref<TutorialButton> _catchedButton;

    static void Describe(Engine::TypeBuilder<TutorialController>& t);

private:
    void ShowContent(const Step& step);
};

} // namespace QuestEngine
