/*
 * Runs the same tests on two aggregators that send the player to an animal, one bound to the ally
 * counter of the roster and one to the child counter. Each is satisfied when the roster has room
 * and the set holds an animal, and PrepareMission() then points the reach task at the nearest one.
 * The fixture builds the roster, animal set and player in code and counts roster events, which the
 * satisfaction check must not raise.
 */
#include "missions/needs/TameAllyAggregator.h"

#include "NeedsWorld.h"
#include "missions/needs/MakeChildAggregator.h"
#include "missions/tasks/ReachTask.h"

#include <gtest/gtest.h>
#include <string>
#include <tuple>

using namespace Engine;
using namespace QuestEngine;

namespace {

// The partner and the child aggregators differ only in the roster check they ask.
template <class A>
struct Kind;
template <>
struct Kind<TameAllyAggregator> {
    // Returns the counter that this aggregator's check depends on, so one test body can change the
    // right one for either type.
    static Ref<GameCore::IntVariable>& Counter(AllyInfo& roster) { return roster._allyCount; }
};
template <>
struct Kind<MakeChildAggregator> {
    static Ref<GameCore::IntVariable>& Counter(AllyInfo& roster) { return roster._childCount; }
};

template <class A>
class AllyAggregators : public NeedsTesting::NeedsWorld {
protected:
    void SetUp() override {
        NeedsWorld::SetUp();
        roster = runtime().template CreateAsset<AllyInfo>("AllyInfo");
        roster->_playerLevel = Int("PlayerLevel", 1);
        roster->_allyCount = Int("AllyCount", 0);
        roster->_childCount = Int("ChildCount", 0);
        // Entry n is the player level needed when n animals are already counted. Both tables are
        // alike, so the same expectations hold for both types.
        roster->_unlockAllayLevells = roster->_unlockChildLevells = {1, 5};
        // The refusal events carry an int and the limit events carry nothing, hence two loops
        // feeding one counter.
        for (auto* event : {&roster->_onCantAddAlly, &roster->_onCantAddChild})
            event->AddListener([this](int) { ++rosterEvents; });
        for (auto* event : {&roster->_onAllyCountMeetToLimit, &roster->_onChildCountMeetToLimit})
            event->AddListener([this] { ++rosterEvents; });
        allies = runtime().template CreateAsset<GameCore::TransformRuntimeSet>("Wild");
        player = runtime().template CreateAsset<GameCore::TransformVariable>("PlayerTransform");
        player->SetValue(&Entity::Create("Player")->transform());
        aggregator = this->template Aggregator<A, ReachTask>(&task);
        aggregator->_allyInfo = roster;
        aggregator->_allies = allies;
        aggregator->_playerTransform = player;
    }
    GameCore::IntVariable* Int(const std::string& name, int value) {
        auto* variable = runtime().template CreateAsset<GameCore::IntVariable>(name);
        variable->SetValue(value);
        return variable;
    }
    // The player stays at the origin, so an animal's distance is the absolute value of `x`.
    Transform* Animal(const std::string& name, float x) {
        Transform* animal = &Entity::Create(name)->transform();
        animal->SetPosition({x, 0, 0});
        allies->Add(animal);
        return animal;
    }

    AllyInfo* roster = nullptr;
    GameCore::TransformRuntimeSet* allies = nullptr;
    GameCore::TransformVariable* player = nullptr;
    ReachTask* task = nullptr;
    A* aggregator = nullptr;
    int rosterEvents = 0;
};

using Kinds = ::testing::Types<TameAllyAggregator, MakeChildAggregator>;
TYPED_TEST_SUITE(AllyAggregators, Kinds);

// Table [1, 5] at player level 1: the first animal is open, the second needs level 5.
TYPED_TEST(AllyAggregators, NeedRoomInTheRosterAndAnAnimalToGoTo) {
    // With one counted, entry 1 asks for level 5 while the player has 1, so there is no room. Two
    // counted lies past the end of the table and means full, and -1 still counts as room.
    for (const auto& [counter, animals, satisfied] :
         {std::tuple{0, 1, true}, {0, 0, false}, {1, 1, false}, {2, 1, false}, {-1, 1, true}}) {
        this->allies->Clear();
        for (int i = 0; i < animals; ++i)
            this->Animal("Animal", 3.0f);
        // The other counter stays at 0, so an aggregator reading the wrong one would be satisfied
        // in the row with one counted and fail.
        Kind<TypeParam>::Counter(*this->roster)->SetValue(counter);
        EXPECT_EQ(this->aggregator->isSatisfied(), satisfied)
            << counter << " counted, " << animals << " animals";
    }
    EXPECT_EQ(this->rosterEvents, 0) << "the roster is asked without its events";
}

TYPED_TEST(AllyAggregators, TheReachTaskLeadsToTheNearestAnimal) {
    this->Animal("Far", 9.0f);
    // Two metres away on the negative side and added between the others, so taking the first or
    // the last animal of the set would fail.
    Transform* near = this->Animal("Near", -2.0f);
    this->Animal("Middle", 4.0f);
    this->aggregator->PrepareMission();
    EXPECT_EQ(this->task->_target.get(), near);

    // Emptied while the task still points at Near, so a target left over from the first
    // preparation would be noticed.
    this->allies->Clear();
    this->aggregator->PrepareMission();
    EXPECT_EQ(this->task->_target.get(), nullptr) << "no animal: no target, not the last one";
    // The only error comes from the preparation without animals; the successful one before it logs
    // none.
    EXPECT_EQ(this->log().Messages(LogLevel::Error).size(), 1u);
}

} // namespace
