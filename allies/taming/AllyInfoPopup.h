#pragma once

#include "GameCore/tweens/PopupAnimationTween.h"
#include "engine/core/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RichLabel.h"

#include <string>

namespace QuestEngine {

/// Tells the player why a partner or child cannot be added: each call writes its text into `_infoText`
/// and opens the popup with its animation.
class AllyInfoPopup : public Engine::Component {
public:
    /// "from add new ally you are need {needLevel} level".
    void OnCantAddAlly(int needLevel);
    /// "from add new child you are need {needLevel} level".
    void OnCantAddChild(int needLevel);
    /// "no more allies can be added."
    void OnLimitAllyCount();
    /// "no more childs can be added."
    void OnLimitChildCount();

    Engine::Ref<Engine::RichLabel> _infoText;
    Engine::Ref<GameCore::PopupAnimationTween> popupAnimation;

    static void Describe(Engine::TypeBuilder<AllyInfoPopup>& t);

private:
    void Show(std::string text);
};

} // namespace QuestEngine
