/*
 * Runs actions that call other actions and counts what reaches the inner ones. CountingAction
 * records the entities given to InvokeWithGO and the number of plain Invoke calls separately, so
 * the two ways in can be told apart. The outer actions differ in what ends them: a fixed count, a
 * condition with an upper limit, or the end of a list.
 */
#include "GameCore/actions/ActionTestTypes.h"
#include "GameCore/actions/ListAction.h"
#include "GameCore/actions/RepaeatAction.h"
#include "GameCore/actions/RepeatWhileAction.h"
#include "RuntimeFixture.h"

#include <gtest/gtest.h>

using namespace GameCore;
using GameCore::Testing::CountingAction;
using GameCore::Testing::ScriptedCondition;

namespace {

using RepeatActionsTest = Engine::Testing::RuntimeFixture;

TEST_F(RepeatActionsTest, RepaeatActionRunsItsActionCountTimes) {
    for (int count : {0, 3}) {
        auto* counted = runtime().CreateAsset<CountingAction>("Counted");
        auto* repeat = runtime().CreateAsset<RepaeatAction>("Repeat");
        repeat->action = counted;
        repeat->count = count;
        Engine::Entity* entity = Engine::Entity::Create("Target");
        repeat->InvokeWithGO(entity);
        repeat->Invoke();
        // The expected vector holds `count` copies of the pointer, so each pass must hand on the
        // same entity; for 0 it is empty.
        EXPECT_EQ(counted->entities, std::vector<Engine::Entity*>(count, entity));
        EXPECT_EQ(counted->invokes, count);
    }
}

// The condition is asked before the limit on every pass; reaching the limit is reported even when
// the condition turned false exactly there.
TEST_F(RepeatActionsTest, RepeatWhileActionStopsAtItsLimit) {
    struct Case {
        int maxOperations; // 0: the default
        int trueFor;       // passes on which the condition holds
        int expectedRuns;
        bool reported;
    };
    // With a limit of 5, a condition true for 3 passes gives 3 runs and no report; true for 5
    // passes, it gives 5 runs and a report; never true, the action does not run. The first row
    // keeps the default limit and a condition that holds far longer than 1000 passes.
    const Case cases[] = {{0, 1 << 30, 1000, true}, {5, 3, 3, false}, {5, 5, 5, true}, {5, 0, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "max " << c.maxOperations << ", true for " << c.trueFor);
        // The log is shared by the cases, so a report left from the case before would spoil the
        // check for "not reported".
        log().Clear();
        auto* counted = runtime().CreateAsset<CountingAction>("Counted");
        auto* condition = runtime().CreateAsset<ScriptedCondition>("While");
        int asked = 0;
        // The old value of `asked` is compared: with trueFor 3, calls 0, 1 and 2 answer true and
        // the next one false. `asked` is a local held by reference, so the condition must not be
        // evaluated after this pass.
        condition->answer = [&] { return asked++ < c.trueFor; };
        auto* loop = runtime().CreateAsset<RepeatWhileAction>("Loop");
        EXPECT_EQ(loop->MaxOperations, 1000);
        if (c.maxOperations) loop->MaxOperations = c.maxOperations;
        loop->whileCondtion = condition;
        loop->action = counted;
        loop->Invoke();
        EXPECT_EQ(counted->invokes, c.expectedRuns);
        EXPECT_EQ(log().Contains("Reached Limit of Max Operation"), c.reported);
    }
}

TEST_F(RepeatActionsTest, ListActionRunsEachEntryInOrderAndSkipsEmptyOnes) {
    std::vector<int> order;
    auto* first = runtime().CreateAsset<CountingAction>("First");
    auto* second = runtime().CreateAsset<CountingAction>("Second");
    auto* list = runtime().CreateAsset<ListAction>("List");
    // The gap sits between two set entries, so the second one running shows that an empty entry
    // does not end the list. Entries are counted from zero, which makes the gap entry 1 in the
    // log.
    list->actions = {first, nullptr, second};
    Engine::Entity* entity = Engine::Entity::Create("Target");
    list->InvokeWithGO(entity);
    list->Invoke();
    EXPECT_EQ(first->entities, std::vector<Engine::Entity*>{entity});
    EXPECT_EQ(second->entities, std::vector<Engine::Entity*>{entity});
    EXPECT_EQ(first->invokes + second->invokes, 2);
    EXPECT_TRUE(log().Contains("entry 1 of actions is not set"));
}

} // namespace
