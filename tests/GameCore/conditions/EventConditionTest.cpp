/*
 * Feeds values by hand to event conditions and checks which of their events fire, in what order
 * and what they log. The fixture builds a component whose branches write into a shared list of
 * names, and each test compares that list with the expected sequence. Two kinds are covered:
 * conditions that remember the last value and drop repeats, and a variable-based one that compares
 * on every call. Much of the expected output depends on the value remembered from the previous
 * call, so the order of calls within a test matters.
 */
#include "GameCore/conditions/BoolEventCondition.h"
#include "GameCore/conditions/EventVariableCodnitionComponent.h"
#include "GameCore/conditions/FloatEventCondition.h"
#include "GameCore/conditions/FloatLessEventCondition.h"
#include "GameCore/conditions/FloatMoreEventCondition.h"
#include "GameCore/variables/IntVariable.h"
#include "RuntimeFixture.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <utility>
#include <vector>

using namespace GameCore;

namespace {

// The concrete form a game would author; the framework ships only the template.
class IntVariableEventCondition : public EventVariableCodnitionComponent<int, IntVariable> {};

class EventConditionTest : public Engine::Testing::RuntimeFixture {
protected:
    // Every call creates a new entity with its own component, so no remembered value carries over
    // between components. Both branches write into the one `events` list, which keeps the order in
    // which they ran.
    template <class T>
    T* Make() {
        auto* component = Engine::Entity::Create("Listener")->AddComponent<T>();
        component->onTrue.AddListener([this] { events.push_back("onTrue"); });
        component->onFalse.AddListener([this] { events.push_back("onFalse"); });
        return component;
    }
    // The reported value goes into the same list as the branches, so a test can tell whether it
    // came before or after them.
    void RecordInvoke(SceneEventBool& event) {
        event.AddListener([this](bool v) { events.push_back(v ? "invoke true" : "invoke false"); });
    }
    // Returns what was recorded and leaves the list empty, so each check sees only the events
    // since the previous Take.
    std::vector<std::string> Take() { return std::exchange(events, {}); }

    std::vector<std::string> events;
};

TEST_F(EventConditionTest, FloatEqualityFiltersRepeatsAndTheDefaultFirstValue) {
    auto* condition = Make<FloatEventCondition>();
    condition->comparisonValue = 2.5f;
    condition->DoCondition(0.0f); // equals the starting dirty value
    EXPECT_TRUE(Take().empty());
    // 2.5 differs from the remembered 0 and matches the comparison value, giving onTrue. The
    // second 2.5 is dropped as a repeat, and 1.0 gives onFalse: three calls, two events.
    condition->DoCondition(2.5f);
    condition->DoCondition(2.5f);
    condition->DoCondition(1.0f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"onTrue", "onFalse"}));

    // Without the filter even a value equal to the last one runs, so both calls with 1.0 report
    // onFalse.
    condition->useDirtyValue = false;
    condition->DoCondition(1.0f);
    condition->DoCondition(1.0f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"onFalse", "onFalse"}));
}

TEST_F(EventConditionTest, BoolIgnoresAFirstFalseAndReportsAfterTheBranch) {
    auto* condition = Make<BoolEventCondition>();
    RecordInvoke(condition->_onInvoke);
    EXPECT_TRUE(condition->comparisonValue);
    // The first false equals the starting remembered value, so neither the branch nor the report
    // fires.
    condition->DoCondition(false);
    EXPECT_TRUE(Take().empty());
    condition->DoCondition(true);
    condition->DoCondition(false);
    EXPECT_EQ(Take(), (std::vector<std::string>{"onTrue", "invoke true", "onFalse", "invoke false"}));
}

TEST_F(EventConditionTest, FloatLessAndMoreTable) {
    struct Case {
        bool less;
        bool useEqualse;
        float value;
        bool result;
    };
    // Each row is compared with 10. The rows with value 10 show that useEqualse alone decides the
    // boundary, in both directions.
    const std::vector<Case> cases = {
        {true, false, 5, true},   {true, false, 10, false}, {true, true, 10, true},
        {true, false, 11, false}, {false, false, 11, true}, {false, false, 10, false},
        {false, true, 10, true},  {false, true, 9, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.less ? "less " : "more ") + std::to_string(c.value) +
                     (c.useEqualse ? " or equal" : ""));
        // The two arms have different pointer types, so one is cast to the shared base to give the
        // expression a common type. A new component per row keeps a repeated value such as 10 from
        // being filtered because of an earlier row.
        FloatComparisonEventCondition* condition =
            c.less ? static_cast<FloatComparisonEventCondition*>(Make<FloatLessEventCondition>())
                   : Make<FloatMoreEventCondition>();
        condition->comparisonValue = FloatReference(10.0f);
        condition->useEqualse = c.useEqualse;
        condition->DoCondition(c.value);
        EXPECT_EQ(Take(), std::vector<std::string>{c.result ? "onTrue" : "onFalse"});
    }
}

TEST_F(EventConditionTest, InverseChangesOnlyTheReportedValue) {
    auto* condition = Make<FloatLessEventCondition>();
    RecordInvoke(condition->onInvoke);
    condition->comparisonValue = FloatReference(10.0f);
    // 5 < 10 holds, so onTrue still fires, while onInvoke receives the inverted false. The report
    // comes before the branch here, the reverse of BoolEventCondition.
    condition->inverse = true;
    condition->DoCondition(5.0f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"invoke false", "onTrue"}));
    // The repeat filter silences the report as well as the branch.
    condition->DoCondition(5.0f);
    EXPECT_TRUE(Take().empty());
}

TEST_F(EventConditionTest, NanStartRunsTheFirstValueAndNanNeverRepeats) {
    auto* condition = Make<FloatMoreEventCondition>();
    // NaN compares unequal to every value, so a NaN start lets any first value through the filter.
    EXPECT_TRUE(std::isnan(condition->dirtyValue));
    condition->comparisonValue = FloatReference(-1.0f);
    condition->DoCondition(0.0f); // a default-valued first call still runs
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // NaN > -1 is false, hence onFalse. The second NaN also differs from the remembered NaN and so
    // runs again.
    condition->DoCondition(nan);
    condition->DoCondition(nan);
    EXPECT_EQ(Take(), (std::vector<std::string>{"onTrue", "onFalse", "onFalse"}));
}

TEST_F(EventConditionTest, ComparisonReferenceIsReadAtEveryCall) {
    auto* limit = runtime().CreateAsset<FloatVariable>("Limit");
    auto* condition = Make<FloatLessEventCondition>();
    condition->comparisonValue.Variable = limit;
    limit->SetValue(3.0f);
    condition->DoCondition(2.0f);
    limit->SetValue(1.0f);
    // 2 < 3 gave onTrue and 2.5 < 1 gives onFalse. The argument changes too, because a second 2.0
    // would be dropped as a repeat before the new limit was read.
    condition->DoCondition(2.5f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"onTrue", "onFalse"}));
}

TEST_F(EventConditionTest, DebugLineShowsComparisonVerdictAndValue) {
    auto* condition = Make<FloatEventCondition>();
    condition->comparisonValue = 2.0f;
    condition->debug = true;
    condition->DoCondition(3.0f);
    ASSERT_EQ(log().entries().size(), 1u);
    // The line puts the comparison value first and the tested value last. The listeners that Make
    // added in code do not appear in the event listing, so its body is blank.
    EXPECT_EQ(Engine::StripRichText(log().entries()[0].message),
              "Variable 2 is NOT Equals value 3\nSceneEventVoid:\n \n");
    log().Clear();
    condition->debug = false;
    // 2 differs from the remembered 3, so the condition does run; only the debug flag keeps the
    // log empty.
    condition->DoCondition(2.0f);
    EXPECT_TRUE(log().entries().empty());
}

TEST_F(EventConditionTest, VariableConditionComparesWithTheCurrentValueEveryTime) {
    auto* level = runtime().CreateAsset<IntVariable>("Level");
    auto* condition = Make<IntVariableEventCondition>();
    condition->variable = level;
    level->SetValue(4);
    condition->DoCondition(4);
    condition->DoCondition(4); // no repeat filter
    level->SetValue(5);
    // The variable now holds 5, so the same argument 4 that matched twice before gives onFalse.
    condition->DoCondition(4);
    EXPECT_EQ(Take(), (std::vector<std::string>{"onTrue", "onTrue", "onFalse"}));

    condition->debug = true;
    condition->DoCondition(5);
    // For a variable the line shows the asset's name, Level, where the float condition shows the
    // comparison number.
    EXPECT_EQ(Engine::StripRichText(log().entries().at(0).message),
              "Variable Level is Equals value 5\nSceneEventVoid:\n \n");
}

} // namespace
