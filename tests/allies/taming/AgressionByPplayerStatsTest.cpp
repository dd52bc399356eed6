/*
 * Checks that an animal's temperament is picked from the player level each time the component is
 * enabled and then holds until the next enable. Each case builds its own animal, enables it, moves
 * the level across the threshold and enables it again.
 */
#include "allies/taming/AgressionByPplayerStats.h"

#include "GameCore/variables/IntVariable.h"
#include "RuntimeFixture.h"
#include "engine/core/Entity.h"
#include "engine/packages/NpcAgent.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace QuestEngine;

namespace {

class AgressionByPplayerStatsTest : public Testing::RuntimeFixture {};

// Threshold 5 (the default): aggressive only above it, decided when the component is enabled.
TEST_F(AgressionByPplayerStatsTest, AWildAnimalIsAggressiveAboveTheLevelFromItsNextEnable) {
    auto* level = runtime().CreateAsset<GameCore::IntVariable>("PlayerLevel");
    struct Case {
        int level;
        NpcBehaviour expected;
    };
    for (const Case c : {Case{5, NpcBehaviour::Passive}, Case{6, NpcBehaviour::Aggressive}}) {
        SCOPED_TRACE(c.level);
        level->SetValue(c.level);
        Entity* animal = Entity::Create("Wolf");
        // Inactive while it is assembled, so the component is first enabled with `_playerLevel`
        // already set.
        animal->SetActive(false);
        auto* agent = animal->AddComponent<NpcAgent>();
        // Neither expected result, so a component that changed nothing would fail both cases.
        agent->SetBehaviour(NpcBehaviour::Cautious);
        animal->AddComponent<AgressionByPplayerStats>()->_playerLevel = level;

        animal->SetActive(true);
        EXPECT_EQ(agent->behaviour(), c.expected);

        level->SetValue(c.level == 5 ? 6 : 5); // no effect while enabled
        Step();
        EXPECT_EQ(agent->behaviour(), c.expected);
        animal->SetActive(false);
        animal->SetActive(true);
        EXPECT_NE(agent->behaviour(), c.expected);
    }
}

} // namespace
