/*
 * Checks how a selector holds on to one target and how its strategy picks among candidates.
 * Entering targets go through the selector, which takes one and ignores others until that one
 * leaves or is destroyed. The near strategy is also tested alone; it measures from the player's
 * transform, which it reads through a shared variable. Found and lost events are collected as text
 * to show that ignored candidates cause none.
 */
#include "allies/combat/TargetSelector.h"

#include "CombatTestSupport.h"
#include "allies/combat/NearTargetSelectionStrategy.h"

#include <gtest/gtest.h>

using namespace QuestEngine;
using Strings = std::vector<std::string>;

namespace {

class TargetSelectorTest : public CombatTesting::CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        player = MakeEntity("Player");
        auto* playerVariable = runtime().CreateAsset<GameCore::TransformVariable>("PlayerTransform");
        playerVariable->SetValue(&player->transform());
        strategy = runtime().CreateAsset<NearTargetSelectionStrategy>("Near");
        strategy->_player = playerVariable;
        selector = MakeEntity("Selector")->AddComponent<TargetSelector>();
        // Assigned after the selector was added to an active entity, so the selector has to read
        // its strategy when a target arrives, not while being added.
        selector->_strategy = strategy;
        selector->_OnTargetFound.AddListener(
            [this](Engine::Transform* t) { events.push_back("found " + t->name()); });
        selector->_OnTargetLost.AddListener(
            [this](Engine::Transform* t) { events.push_back("lost " + t->name()); });
    }

    Engine::Entity* player = nullptr;
    NearTargetSelectionStrategy* strategy = nullptr;
    TargetSelector* selector = nullptr;
    std::vector<std::string> events;
};

TEST_F(TargetSelectorTest, HoldsTheFirstTargetUntilItLeaves) {
    Engine::Transform& x = MakeEntity("X", {1, 0, 0})->transform();
    Engine::Transform& y = MakeEntity("Y", {2, 0, 0})->transform();

    selector->OnTargetEnter(&x);
    EXPECT_EQ(selector->target(), &x);
    selector->OnTargetEnter(&y); // ignored and not remembered
    EXPECT_EQ(selector->target(), &x);
    // Y is not queued either, so it does not take over when X leaves. It has to enter again, as
    // the end of the test shows.
    EXPECT_FALSE(strategy->Contains(&y));
    selector->OnTargetExit(&y); // not the selected one: nothing
    selector->OnTargetExit(&x);
    EXPECT_EQ(selector->target(), nullptr);
    EXPECT_EQ(events, (Strings{"found X", "lost X"}));

    Step(5); // Y is still around but never re-entered
    EXPECT_EQ(selector->target(), nullptr);
    // Removing a target that was never taken is harmless and raises no event. AddTarget then
    // selects Y just as OnTargetEnter would, only starting from the entity.
    selector->RemoveTarget(&y.entity());
    selector->AddTarget(&y.entity());
    EXPECT_EQ(selector->target(), &y);
    EXPECT_EQ(events, (Strings{"found X", "lost X", "found Y"}));
}

TEST_F(TargetSelectorTest, ADestroyedSelectionDoesNotBlockTheNextCandidate) {
    Engine::Entity* x = MakeEntity("X", {1, 0, 0});
    Engine::Transform& y = MakeEntity("Y", {5, 0, 0})->transform();
    selector->OnTargetEnter(&x->transform());
    // Destroyed without an exit call. The selection must count as free again, and no lost event is
    // raised for X.
    Engine::DestroyImmediate(x);
    selector->OnTargetEnter(&y);
    EXPECT_EQ(selector->target(), &y);
    EXPECT_EQ(events, (Strings{"found X", "found Y"}));
}

TEST_F(TargetSelectorTest, DisablingForgetsTheCandidatesButKeepsTheSelection) {
    Engine::Transform& x = MakeEntity("X", {1, 0, 0})->transform();
    selector->OnTargetEnter(&x);
    selector->SetEnabled(false);
    // The strategy is an asset that outlives the disabled selector, so candidates left in it would
    // still be there afterwards.
    EXPECT_FALSE(strategy->Contains(&x));
    EXPECT_EQ(selector->target(), &x);
}

TEST_F(TargetSelectorTest, NearStrategyPicksTheNearestWithTiesInInsertionOrder) {
    // Distances from here are Far 10, TieA 3, TieB 3 and Gone 1. Far is added first and sits at
    // the origin, so neither insertion order nor distance from the origin would give the right
    // answer.
    player->transform().SetPosition({10, 0, 0});
    Engine::Transform& far = MakeEntity("Far", {0, 0, 0})->transform();
    Engine::Transform& tieA = MakeEntity("TieA", {13, 0, 0})->transform();
    Engine::Transform& tieB = MakeEntity("TieB", {7, 0, 0})->transform();
    Engine::Entity* gone = MakeEntity("Gone", {10, 0, 1});
    for (Engine::Transform* t : {&far, &tieA, &tieB, &gone->transform()})
        strategy->AddTarget(t);
    EXPECT_EQ(strategy->Target(), &gone->transform());
    Engine::DestroyImmediate(gone);
    // The destroyed nearest one is passed over without having been removed. Of the two at distance
    // 3, the one added first wins.
    EXPECT_EQ(strategy->Target(), &tieA);
    strategy->RemoveTarget(&tieA);
    EXPECT_EQ(strategy->Target(), &tieB);
    strategy->Clear();
    EXPECT_EQ(strategy->Target(), nullptr);
}

} // namespace
