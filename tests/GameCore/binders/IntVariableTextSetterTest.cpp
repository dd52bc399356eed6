/*
 * Follows one text setter through enable, value change, disable and a swap of its variable. A
 * RichLabel and a plain Label sit on the same entity, and both must show the formatted value.
 */
#include "GameCore/binders/IntVariableTextSetter.h"

#include "RuntimeFixture.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichLabel.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace GameCore;

namespace {

using IntVariableTextSetterTest = Testing::RuntimeFixture;

TEST_F(IntVariableTextSetterTest, ShowsTheValueOnEnableAndOnEveryChangeWhileEnabled) {
    auto* coins = runtime().CreateAsset<IntVariable>("Coins");
    coins->SetValue(12);
    Entity* counter = Entity::Create("CoinCounter");
    // Inactive until variable and format are in place, so the first text comes from the enable
    // itself.
    counter->SetActive(false);
    auto* rich = counter->AddComponent<RichLabel>();
    auto* plain = counter->AddComponent<Label>();
    auto* setter = counter->AddComponent<IntVariableTextSetter>();
    setter->variable = coins;
    setter->stringFormat = "{0} coins";
    counter->SetActive(true);
    EXPECT_EQ(rich->text(), "12 coins");
    EXPECT_EQ(plain->text(), "12 coins");
    // Increment takes 12 to 13 and must be heard just as SetValue is.
    coins->Increment();
    EXPECT_EQ(setter->text(), "13 coins");

    // Disabled, it no longer follows; a new variable is heard from the next enable on.
    setter->SetEnabled(false);
    coins->SetValue(40);
    EXPECT_EQ(rich->text(), "13 coins");
    auto* other = runtime().CreateAsset<IntVariable>("Apples");
    other->SetValue(3);
    setter->SetVariavle(other);
    setter->SetEnabled(true);
    EXPECT_EQ(rich->text(), "3 coins");
    // The swap let go of the old variable for good: its 41 must not replace the 3.
    coins->SetValue(41);
    EXPECT_EQ(rich->text(), "3 coins");
}

} // namespace
