/*
 * Checks that the popup shows one page at a time: `ShowGender(true)` brings up the gender page and
 * hides the age page, and `SetGender` swaps them.
 */
#include "allies/taming/GenderAgePopup.h"

#include "RuntimeFixture.h"
#include "engine/core/Entity.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace QuestEngine;

namespace {

class GenderAgePopupTest : public Testing::RuntimeFixture {};

TEST_F(GenderAgePopupTest, ChoosingTheGenderTurnsToTheAgePage) {
    Entity* root = Entity::Create("GenderAgePopup");
    auto* popup = root->AddComponent<GenderAgePopup>();
    // Both pages are children of the popup, and `activeSelf` reads each page's own flag.
    popup->_genderGO = Entity::Create("Gender", root);
    popup->_ageGO = Entity::Create("Age", root);

    popup->ShowGender(true);
    EXPECT_TRUE(popup->_genderGO->activeSelf());
    EXPECT_FALSE(popup->_ageGO->activeSelf());

    popup->SetGender();
    EXPECT_FALSE(popup->_genderGO->activeSelf());
    EXPECT_TRUE(popup->_ageGO->activeSelf());
}

} // namespace
