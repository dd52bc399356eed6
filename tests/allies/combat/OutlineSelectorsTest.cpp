/*
 * Checks two ways of highlighting a target. One selector looks ahead from its own transform at a
 * fixed interval and moves the outline to whatever it sees; the other is driven by found and lost
 * calls. Outlines start disabled, so a visible one was turned on by the selector under test.
 */
#include "CombatTestSupport.h"
#include "allies/combat/OutlineTargetSelector.h"
#include "allies/combat/TargetOutlineSelector.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"

#include <gtest/gtest.h>

using namespace QuestEngine;

namespace {

class OutlineSelectorsTest : public CombatTesting::CombatFixture {
protected:
    Engine::Outline* MakeOutlined(const std::string& name, Engine::Vector3 position) {
        Engine::Entity* entity = MakeEntity(name, position);
        // Gives the selector's look ahead something physical to meet.
        entity->AddComponent<Engine::SphereCollider>();
        auto* outline = entity->AddComponent<Engine::Outline>();
        outline->SetEnabled(false);
        return outline;
    }
};

TEST_F(OutlineSelectorsTest, LookingAwayTurnsTheOutlineOffAtTheNextCheck) {
    Engine::Outline* ahead = MakeOutlined("Ahead", {0, 0, 5});
    Engine::Outline* aside = MakeOutlined("Aside", {5, 0, 0});
    Engine::Entity* eyes = MakeEntity("Eyes");
    eyes->SetActive(false);
    auto* selector = eyes->AddComponent<TargetOutlineSelector>();
    selector->RateDetectSeconds = GameCore::FloatReference(0.5f);
    eyes->SetActive(true); // the first check runs at once
    EXPECT_TRUE(ahead->isVisible());

    // A yaw of 90 degrees turns the view from +z to +x, away from Ahead and onto Aside.
    eyes->transform().SetRotation(Engine::Quaternion::Euler(0, 90, 0));
    Step(10); // 0.2 s: before the next check
    EXPECT_TRUE(ahead->isVisible());
    // Makes 26 steps of 0.02 s in total, or 0.52 s, just past the 0.5 s interval. That one check
    // turns the old outline off and the new one on.
    Step(16);
    EXPECT_FALSE(ahead->isVisible());
    EXPECT_TRUE(aside->isVisible());

    // Disabled, it stops checking and leaves the lit outline on.
    selector->SetEnabled(false);
    eyes->transform().SetRotation(Engine::Quaternion::Euler(0, 0, 0));
    // One second, long enough for two more checks if the selector were still running.
    Step(50);
    EXPECT_TRUE(aside->isVisible());
    EXPECT_FALSE(ahead->isVisible());
}

TEST_F(OutlineSelectorsTest, FoundLightsTheTargetAndLostTurnsTheLastOneOff) {
    Engine::Outline* wolf = MakeOutlined("Wolf", {0, 0, 5});
    auto* selector = MakeEntity("Player")->AddComponent<OutlineTargetSelector>();
    selector->OnTargetFound(&wolf->entity());
    EXPECT_TRUE(wolf->isVisible());
    selector->OnTargetFound(MakeEntity("Plain")); // no outline: nothing lit, nothing current
    EXPECT_EQ(selector->currentOutline(), nullptr);
    selector->OnTargetFound(&wolf->entity());
    // The entity passed in is not the lit one, yet the wolf's outline goes off: the selector turns
    // off its current outline whatever target is reported lost.
    selector->OnTargetLost(MakeEntity("Other"));
    EXPECT_FALSE(wolf->isVisible());
}

} // namespace
