/*
 * Tests the smaller parts around the reward display, each on its own: the provider that reports
 * experience, the popup that lists rewards, the rewarded button and the sound pitcher. They use
 * the assets and scene of the shared reward world, but no test here plays the icon animation.
 * Components missing from the scene are created and wired by hand.
 */
#include "RewardTestWorld.h"
#include "engine/media/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichLabel.h"
#include "missions/rewards/GetDoubleRewadPopup.h"
#include "missions/rewards/RewardCountProvider.h"
#include "missions/rewards/RewardIcon.h"
#include "missions/rewards/RewardedButton.h"
#include "missions/rewards/SoundPitcher.h"

#include <vector>

using namespace Engine;
using namespace QuestEngine;

namespace {

class RewardWidgets : public QuestEngine::Testing::RewardTestWorld {};

TEST_F(RewardWidgets, ProviderReportsOnlyTheExperienceEntries) {
    RewardCountRuntimeSet* set = display()._rewards.get();
    ASSERT_NE(set, nullptr);
    set->Add(Reward(coin(), 25));
    set->Add(Reward(xp(), 40));
    auto* provider = Entity::Create("Provider")->AddComponent<RewardCountProvider>();
    provider->_lastReward = set;
    // Selects the entries to report by reward type, so the 25 coins in the same set must not be
    // sent.
    provider->_epxType = xp();
    std::vector<int> sent;
    provider->_sendCountReward.AddListener([&](int count) { sent.push_back(count); });
    provider->OnGerReward();
    EXPECT_EQ(sent, std::vector<int>{40});
    // Reporting credits nothing: experience arrives only with the icons.
    EXPECT_EQ(experience().value(), 0);
}

TEST_F(RewardWidgets, DoubleRewardPopupRebuildsItsLines) {
    Entity* lineTemplate = Entity::Create("Line");
    auto* label = lineTemplate->AddComponent<RichLabel>();
    auto* icon = lineTemplate->AddComponent<RewardIcon>();
    icon->_text = label;
    // The template itself stays hidden; the lines in the list are made from it.
    lineTemplate->SetActive(false);
    Entity* list = Entity::Create("List");
    auto* popup = list->AddComponent<GetDoubleRewadPopup>();
    popup->_rewardIconTemplate = icon;
    popup->_parent = &list->transform();
    RewardCountRuntimeSet* set = display()._rewards.get();
    ASSERT_NE(set, nullptr);
    popup->_rewards = set;
    set->Add(Reward(coin(), 25));
    set->Add(Reward(xp(), 40));
    popup->ShowReward();
    // Called twice on purpose: the second call must replace the lines, leaving two children and
    // not four.
    popup->ShowReward();
    ASSERT_EQ(list->childCount(), 2u);
    // The sprite tag differs by type: the Xp asset sets _emojiTag to "xp", while Coin sets none
    // and shows "coin".
    EXPECT_EQ(list->childAt(0).GetComponent<RichLabel>()->text(), "<sprite name=coin> <sprite name=plus> 25");
    EXPECT_EQ(list->childAt(1).GetComponent<RichLabel>()->text(), "<sprite name=xp> <sprite name=plus> 40");
}

TEST_F(RewardWidgets, RewardedButtonFindsItsPartsAndFormatsItsText) {
    auto* button = Entity::FindByName("Double")->GetComponent<RewardedButton>();
    // The scene sets neither field, so the component must have found both parts itself.
    ASSERT_TRUE(button->_text && button->_button);
    button->SetText("50");
    EXPECT_EQ(button->_text->text(), "x2 50");
    button->SetInteractable(false);
    EXPECT_FALSE(button->interactable());
    EXPECT_FALSE(Entity::FindByName("Double")->GetComponent<Button>()->interactable());
}

TEST_F(RewardWidgets, PitcherStepsSpanTwoAndRefuseANonPositiveCount) {
    Entity* speaker = Entity::Create("Speaker");
    speaker->AddComponent<AudioSource>();
    auto* pitcher = speaker->AddComponent<SoundPitcher>();
    // The step is 2 / 4 = 0.5. From a pitch of 1, one step up gives 1.5 and two steps down give
    // 0.5.
    pitcher->SetStepCout(4);
    EXPECT_FLOAT_EQ(pitcher->pitchStep, 0.5f);
    pitcher->UpPitch();
    EXPECT_FLOAT_EQ(pitcher->pitch(), 1.5f);
    pitcher->DownPitch();
    pitcher->DownPitch();
    EXPECT_FLOAT_EQ(pitcher->pitch(), 0.5f);
    // A refused count leaves the earlier setting whole: both the step of 0.5 and the count of 4
    // remain.
    pitcher->SetStepCout(0);
    EXPECT_TRUE(log().Contains("step count of 0 is refused"));
    EXPECT_FLOAT_EQ(pitcher->pitchStep, 0.5f);
    EXPECT_EQ(pitcher->StepCout(), 4);
}

} // namespace
