/*
 * Turns four kinds of refusal into popup texts. Each handler builds its sentence and hands it to
 * Show, which writes the label before it opens the popup, so the text is in place when the opening
 * begins. Label and popup are resolved separately, so one may be missing without stopping the
 * other.
 */
#include "allies/taming/AllyInfoPopup.h"

#include "GameCore/tools/StringExtensions.h"

namespace QuestEngine {

void AllyInfoPopup::OnCantAddAlly(int needLevel) {
    // The level replaces {0}: a needLevel of 7 reads "from add new ally you are need 7 level".
    Show(GameCore::StringExtensions::AsFormat("from add new ally you are need {0} level", needLevel));
}

void AllyInfoPopup::OnCantAddChild(int needLevel) {
    Show(GameCore::StringExtensions::AsFormat("from add new child you are need {0} level", needLevel));
}

void AllyInfoPopup::OnLimitAllyCount() {
    Show("no more allies can be added.");
}

void AllyInfoPopup::OnLimitChildCount() {
    Show("no more childs can be added.");
}

void AllyInfoPopup::Show(std::string text) {
    if (Engine::RichLabel* label = _infoText.get()) label->SetText(std::move(text));
    if (GameCore::PopupAnimationTween* popup = popupAnimation.get()) popup->Open();
}

void AllyInfoPopup::Describe(Engine::TypeBuilder<AllyInfoPopup>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, _infoText);
    ENGINE_FIELD(t, popupAnimation);
    t.Operation<int>("OnCantAddAlly", &AllyInfoPopup::OnCantAddAlly);
    t.Operation<int>("OnCantAddChild", &AllyInfoPopup::OnCantAddChild);
    t.Operation("OnLimitAllyCount", &AllyInfoPopup::OnLimitAllyCount);
    t.Operation("OnLimitChildCount", &AllyInfoPopup::OnLimitChildCount);
}

} // namespace QuestEngine
