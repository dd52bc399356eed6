/*
 * Checks that each of the four refusal handlers of the popup writes its own message into the label
 * and starts the opening tween. The two handlers for a level that is too low put the number they
 * receive into the text, so 7 gives "you are need 7 level"; the two limit handlers take no number.
 */
#include "allies/taming/AllyInfoPopup.h"

#include "GameCore/tweens/PopupAnimationTween.h"
#include "RuntimeFixture.h"
#include "engine/core/Entity.h"
#include "engine/ui/RichLabel.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

using namespace Engine;
using namespace QuestEngine;

namespace {

class AllyInfoPopupTest : public Testing::RuntimeFixture {};

TEST_F(AllyInfoPopupTest, EachRefusalWritesItsTextAndOpensThePopup) {
    Entity* entity = Entity::Create("AllyInfoPopup");
    auto* label = entity->AddComponent<RichLabel>();
    auto* tween = entity->AddComponent<GameCore::PopupAnimationTween>();
    auto* popup = entity->AddComponent<AllyInfoPopup>();
    popup->_infoText = label;
    popup->popupAnimation = tween;
    int opened = 0;
    tween->_onOpenStart.AddListener([&] { ++opened; });

    struct Case {
        std::function<void()> call;
        std::string text;
    };
    const Case cases[] = {
        {[&] { popup->OnCantAddAlly(7); }, "from add new ally you are need 7 level"},
        {[&] { popup->OnCantAddChild(12); }, "from add new child you are need 12 level"},
        {[&] { popup->OnLimitAllyCount(); }, "no more allies can be added."},
        {[&] { popup->OnLimitChildCount(); }, "no more childs can be added."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The popup is never closed between cases, so every refusal must start the opening again,
        // exactly once.
        const int before = opened;
        c.call();
        EXPECT_EQ(label->text(), c.text);
        EXPECT_EQ(opened, before + 1);
    }
}

} // namespace
