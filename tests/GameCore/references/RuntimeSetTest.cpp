/*
 * Exercises runtime sets, which announce additions and removals to listeners, and the random stack
 * that deals out a list's values in shuffled cycles. The central rule is that a set being walked
 * does not shrink: removals asked for during ForEach are held back and carried out when the walk
 * ends, even when it ends by an exception. The remaining tests cover replacing the list under a
 * random draw, searches and their results for no match, nearest-transform lookup, and a component
 * that keeps its transform in a set while enabled. Seeds are fixed where values are drawn, so that
 * a failure can be repeated.
 */
#include "GameCore/references/IntRuntimeSet.h"
#include "GameCore/references/RandomStack.h"
#include "GameCore/references/TransformRuntimeSet.h"
#include "GameCore/references/TransformRuntimeSetValueSetter.h"
#include "RuntimeFixture.h"
#include "engine/core/Entity.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

using namespace GameCore;

namespace {

class RuntimeSetTest : public Engine::Testing::RuntimeFixture {
protected:
    // Each set made here reports into the same two vectors, so a test that makes several sets has
    // to clear them in between.
    IntRuntimeSet* MakeSet() {
        IntRuntimeSet* set = runtime().CreateAsset<IntRuntimeSet>("Numbers");
        set->onAddComplete.AddListener([this](int v) { added.push_back(v); });
        set->onRemoveComplete.AddListener([this](int v) { removed.push_back(v); });
        return set;
    }
    std::vector<int> added, removed;
};

TEST_F(RuntimeSetTest, AddAndRemoveAnnounceOnce) {
    IntRuntimeSet* set = MakeSet();
    set->Add(1);
    set->Add(1);
    set->Add(2);
    EXPECT_EQ(set->Count(), 2);
    EXPECT_EQ(added, (std::vector<int>{1, 2}));
    set->Remove(5);
    set->Remove(1);
    set->Remove(1);
    // Removing 5, which was never in the set, and removing 1 a second time announce nothing.
    EXPECT_EQ(removed, std::vector<int>{1});
    EXPECT_TRUE(set->Contains(2));
    // CopyFrom replaces the contents as given: it keeps the duplicate 4, which Add would refuse,
    // and announces nothing, so added still has its two entries.
    set->CopyFrom({4, 4, 5});
    EXPECT_EQ(set->Count(), 3);
    EXPECT_EQ(added.size(), 2u);
}

TEST_F(RuntimeSetTest, RemovalsDuringAWalkAreDeferred) {
    IntRuntimeSet* set = MakeSet();
    for (int i : {1, 2, 3})
        set->Add(i);
    std::vector<int> visited;
    int nested = 0;
    set->ForEach([&](int v) {
        visited.push_back(v);
        // The requests come in the order 3, 2, 3. They are carried out after the walk as 3 then 2,
        // the repeated 3 is dropped, and 1 is what remains.
        set->Remove(v == 1 ? 3 : v);
        // A ForEach started inside another on the same set does not run its action at all, which
        // is why nested stays 0.
        set->ForEach([&](int) { ++nested; });
        EXPECT_EQ(set->Count(), 3);
    });
    EXPECT_EQ(visited, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(nested, 0);
    EXPECT_EQ(removed, (std::vector<int>{3, 2}));
    EXPECT_EQ(set->ToArray(), std::vector<int>{1});

    // A walk whose action throws still ends, so later walks and removals work.
    EXPECT_THROW(set->ForEach([&](int v) {
        set->Remove(v);
        throw std::runtime_error("boom");
    }),
                 std::runtime_error);
    EXPECT_FALSE(set->startIterrate);
    EXPECT_TRUE(set->IsEmpty());
}

// Searches and clears run from inside a ForEach action are walks of their own; ending them must not
// end the outer walk, or the removals that follow would shorten the list under it.
TEST_F(RuntimeSetTest, WalksInsideAForEachKeepItsRemovalsDeferred) {
    using Nested = std::function<void(IntRuntimeSet&)>;
    // The results are thrown away because only the effect of each inner walk on the outer one
    // matters.
    const std::vector<std::pair<const char*, Nested>> inner = {
        {"Find", [](IntRuntimeSet& s) { (void)s.Find([](int v) { return v == 2; }); }},
        {"FindAll", [](IntRuntimeSet& s) { (void)s.FindAll([](int) { return true; }); }},
        {"Select", [](IntRuntimeSet& s) { (void)s.Select([](int v) { return v; }); }},
    };
    for (const auto& entry : inner) {
        const char* name = entry.first;
        const Nested& walk = entry.second;
        IntRuntimeSet* set = MakeSet();
        set->CopyFrom({1, 2, 3});
        // The vector still holds the removals of the previous pass, made on another set.
        removed.clear();
        std::vector<int> visited;
        set->ForEach([&](int v) {
            visited.push_back(v);
            walk(*set);
            // If the inner walk had lowered this flag on its way out, the Remove below would act
            // at once and the outer walk would skip values.
            EXPECT_TRUE(set->startIterrate) << name;
            set->Remove(v);
        });
        EXPECT_EQ(visited, (std::vector<int>{1, 2, 3})) << name;
        EXPECT_EQ(removed, (std::vector<int>{1, 2, 3})) << name;
        EXPECT_TRUE(set->IsEmpty()) << name;
        EXPECT_FALSE(set->startIterrate) << name;
    }

    // A Clear inside the walk removes everything once the walk ends, each announced once.
    IntRuntimeSet* set = MakeSet();
    set->CopyFrom({1, 2, 3});
    removed.clear();
    std::vector<int> visited;
    set->ForEach([&](int v) {
        visited.push_back(v);
        // Clear asks for all three values and the Remove calls ask for each again, which makes six
        // requests but only three announcements.
        if (v == 1) set->Clear();
        set->Remove(v);
    });
    EXPECT_EQ(visited, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(removed, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(set->IsEmpty());
}

// The bag is made from the list of the first draw; CopyFrom and Clear put a new list in its place.
TEST_F(RuntimeSetTest, RandomUniqueKeepsDrawingFromTheListItWasBuiltOn) {
    Engine::Random::InitState(3);
    IntRuntimeSet* set = MakeSet();
    set->CopyFrom({1, 2, 3});
    // This first draw builds the bag from {1, 2, 3}.
    std::vector<int> drawn{set->GetRandomUnique()};
    set->CopyFrom({7, 8});
    // Together with the first draw these make six, which is two full cycles of three; the draw
    // after Clear then starts a third.
    for (int i = 0; i < 5; ++i)
        drawn.push_back(set->GetRandomUnique());
    set->Clear();
    drawn.push_back(set->GetRandomUnique());
    for (int v : drawn)
        EXPECT_TRUE(v >= 1 && v <= 3) << v;
    // The first cycle must hold each value exactly once, even though the set's list was replaced
    // after its first draw.
    std::vector<int> firstCycle(drawn.begin(), drawn.begin() + 3);
    std::sort(firstCycle.begin(), firstCycle.end());
    EXPECT_EQ(firstCycle, (std::vector<int>{1, 2, 3}));

    // Before any replacement, the bag sees the set's own changes from its next cycle on.
    IntRuntimeSet* live = runtime().CreateAsset<IntRuntimeSet>("Live");
    live->CopyFrom({1, 2});
    (void)live->GetRandomUnique();
    // The cycle of {1, 2} has one draw left at this point, so 5 cannot appear before the next
    // cycle.
    live->Add(5);
    std::set<int> seen;
    // One draw finishes the old cycle and the other three make up a whole cycle of {1, 2, 5}, so 5
    // must turn up whatever the order.
    for (int i = 0; i < 4; ++i)
        seen.insert(live->GetRandomUnique());
    EXPECT_TRUE(seen.contains(5));
}

TEST_F(RuntimeSetTest, ClearFindAndSelect) {
    IntRuntimeSet* set = MakeSet();
    for (int i : {5, 6, 7})
        set->Add(i);
    EXPECT_EQ(set->Find([](int v) { return v > 5; }), 6);
    // No match gives the default value, so for an int set it cannot be told from a stored 0.
    EXPECT_EQ(set->Find([](int v) { return v > 50; }), 0);
    EXPECT_EQ(set->FindAll([](int v) { return v != 6; }), (std::vector<int>{5, 7}));
    EXPECT_EQ(set->Select([](int v) { return std::to_string(v); }),
              (std::vector<std::string>{"5", "6", "7"}));
    set->Clear();
    EXPECT_EQ(removed, (std::vector<int>{5, 6, 7}));
    EXPECT_TRUE(set->IsEmpty());
    // Clearing an empty set is allowed, and a random draw from it gives the default value.
    set->Clear();
    EXPECT_EQ(set->GetRandom(), 0);
    set->Add(1);
    set->Log();
    EXPECT_NE(log().entries().back().message.find("1 items Int32\n------\n1\n"), std::string::npos);
}

TEST_F(RuntimeSetTest, FindNearWithPrefersTheEarlierOnTies) {
    auto* set = runtime().CreateAsset<TransformRuntimeSet>("Targets");
    EXPECT_EQ(set->FindNearWith(Engine::Entity::Create("Origin")->transform()), nullptr);
    Engine::Entity* a = Engine::Entity::Create("A");
    Engine::Entity* b = Engine::Entity::Create("B");
    Engine::Entity* far = Engine::Entity::Create("Far");
    a->transform().SetPosition({1, 0, 0});
    b->transform().SetPosition({-1, 0, 0});
    far->transform().SetPosition({9, 0, 0});
    // The far one goes in first, so simply returning the first member would fail. A and B are both
    // at distance 1, and A wins because it was added earlier.
    set->Add(&far->transform());
    set->Add(&a->transform());
    set->Add(&b->transform());
    EXPECT_EQ(set->FindNearWith(Engine::Entity::Create("Origin")->transform()), &a->transform());
}

TEST_F(RuntimeSetTest, ValueSetterFollowsEnabling) {
    auto* set = runtime().CreateAsset<TransformRuntimeSet>("Members");
    Engine::Entity* member = Engine::Entity::Create("Member");
    // The entity is switched off before the component is added, so that the setter has its set by
    // the time it is enabled.
    member->SetActive(false);
    auto* setter = member->AddComponent<TransformRuntimeSetValueSetter>();
    setter->set = Engine::Ref<TransformRuntimeSet>(set);
    member->SetActive(true);
    EXPECT_TRUE(set->Contains(&member->transform()));
    member->SetActive(false);
    EXPECT_TRUE(set->IsEmpty());
}

TEST(RandomStack, CyclesWithoutImmediateRepeats) {
    Engine::Random::InitState(7);
    const std::vector<char> source{'A', 'B', 'C'};
    RandomStack<char> stack(source);
    for (int round = 0; round < 20; ++round) {
        std::vector<char> cycle;
        for (int i = 0; i < 3; ++i)
            cycle.push_back(*stack.Get());
        const char last = cycle.back();
        std::sort(cycle.begin(), cycle.end());
        EXPECT_EQ(cycle, source);
        // This is the first draw of the next cycle, so it checks the boundary, where a plain
        // reshuffle could deal the same value twice running.
        EXPECT_NE(*stack.Get(), last);
        stack.Get(), stack.Get(); // finish that cycle
    }
}

TEST(RandomStack, DuplicatesAndEmptySourcesEnd) {
    Engine::CaptureLogSink log;
    const std::vector<int> same{4, 4, 4};
    RandomStack<int> stack(same);
    // With equal values an immediate repeat cannot be avoided, so the stack must accept one
    // instead of shuffling forever; six draws cross a cycle boundary.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(stack.Get(), 4);
    const std::vector<int> empty;
    RandomStack<int> none(empty);
    // An empty source gives an empty optional and leaves a log entry rather than throwing.
    EXPECT_FALSE(none.Get().has_value());
    EXPECT_FALSE(log.entries().empty());
    const std::vector<int> one{9};
    EXPECT_EQ(RandomStack<int>(one).Get(), 9);
}

} // namespace
