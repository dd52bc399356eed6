/*
 * Evaluates a condition and passes the result on through events. Called without an argument,
 * DoCondition asks the wired condition; called with a bool, it uses that value instead. Either way
 * the matching branch event comes first, then the value, then its inverse. Enabling evaluates only
 * when doConditonOnEnable is set, and the tests record the events in order to check the sequence
 * along with the values.
 */
#include "GameCore/conditions/ConditionComponent.h"

#include "GameCore/conditions/IntLessCondition.h"
#include "GameCore/tools/StringExtensions.h"
#include "RuntimeFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace GameCore;

namespace {

class ConditionComponentTest : public Engine::Testing::RuntimeFixture {
protected:
    // An inactive entity's component, recording every event it invokes.
    ConditionComponent* Make(bool value) {
        entity = Engine::Entity::Create("Gate");
        // Kept inactive, so a test can still set fields before the first enable. DoCondition can
        // be called directly all the same.
        entity->SetActive(false);
        auto* component = entity->AddComponent<ConditionComponent>();
        auto* less = runtime().CreateAsset<IntLessCondition>("HasFreeSlots");
        // 1 < 2 is true and 2 < 2 is false, so `value` decides what the wired condition answers.
        less->first = IntReference(value ? 1 : 2);
        less->second = IntReference(2);
        component->condition = less;
        component->onTrue.AddListener([this] { events.push_back("onTrue"); });
        component->onFalse.AddListener([this] { events.push_back("onFalse"); });
        component->onCondition.AddListener([this](bool v) { events.push_back("onCondition " + Text(v)); });
        component->onInverseCondition.AddListener(
            [this](bool v) { events.push_back("onInverseCondition " + Text(v)); });
        return component;
    }
    static std::string Text(bool v) { return v ? "true" : "false"; }

    Engine::Entity* entity = nullptr;
    std::vector<std::string> events;
};

TEST_F(ConditionComponentTest, BranchesThenReportsTheValueAndItsInverse) {
    ConditionComponent* component = Make(true);
    // The wired condition is true here, but the value passed in decides the outcome.
    component->DoCondition(false);
    EXPECT_EQ(events, (std::vector<std::string>{"onFalse", "onCondition false", "onInverseCondition true"}));
    events.clear();
    component->DoCondition();
    EXPECT_EQ(events, (std::vector<std::string>{"onTrue", "onCondition true", "onInverseCondition false"}));
    EXPECT_TRUE(log().entries().empty()); // no debug, no lines
}

TEST_F(ConditionComponentTest, EvaluatesAtEveryEnableOnlyWhenAsked) {
    ConditionComponent* component = Make(false);
    entity->SetActive(true);
    EXPECT_TRUE(events.empty());

    entity->SetActive(false);
    component->doConditonOnEnable = true;
    entity->SetActive(true);
    EXPECT_EQ(events, (std::vector<std::string>{"onFalse", "onCondition false", "onInverseCondition true"}));
    entity->SetActive(false);
    entity->SetActive(true);
    // Each evaluation raises three events, so two enables with the flag set make 6. An enable that
    // was missed would leave 3.
    EXPECT_EQ(events.size(), 6u);
}

TEST_F(ConditionComponentTest, DebugLineNamesTheConditionValueAndWiring) {
    ConditionComponent* component = Make(true);
    component->debug = true;
    component->DoCondition();
    ASSERT_EQ(log().entries().size(), 1u);
    // This refers into the log's own entry, so it must not be read after the Clear below.
    const std::string& line = log().entries()[0].message;
    // The markup is stripped to compare the wording exactly. The colour is checked on the raw line
    // instead: green for true and, after the second call, red for false.
    EXPECT_EQ(Engine::StripRichText(line), "Condition HasFreeSlots is True \nSceneEventVoid:\n \n");
    EXPECT_NE(line.find(StringExtensions::green("True")), std::string::npos);

    log().Clear();
    component->DoCondition(false);
    EXPECT_NE(log().entries().at(0).message.find(StringExtensions::red("False")), std::string::npos);
}

TEST_F(ConditionComponentTest, WithoutAConditionNothingIsInvoked) {
    ConditionComponent* component = Make(true);
    // Without a condition not even onFalse is raised: a missing condition is reported and not
    // treated as a false one.
    component->condition = {};
    component->DoCondition();
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(log().Contains("no condition is set"));
}

} // namespace
