/*
 * Checks a collector that takes entities or transforms, finds one component type on them and keeps
 * the results in a set supplied by its subclass. Adding, visiting and removing all work on that
 * shared set, so the test inspects the set directly.
 */
#include "allies/combat/ATargetCollector.h"

#include "CombatTestSupport.h"
#include "GameCore/references/AgentRuntimeSet.h"

#include <gtest/gtest.h>

using namespace QuestEngine;

namespace {

// Collects NPC agents into a shared set.
class AgentCollector final : public ATargetCollector<Engine::NpcAgent> {
public:
    // The set is dereferenced without a check, so it must be assigned before the first target is
    // added.
    GameCore::RuntimeSet<Engine::NpcAgent*>& targets() override { return *set; }
    AgentRuntimeSet* set = nullptr;
};

class ATargetCollectorTest : public CombatTesting::CombatFixture {};

TEST_F(ATargetCollectorTest, CollectsEachEntitysComponentOnce) {
    auto* set = runtime().CreateAsset<AgentRuntimeSet>("Agents");
    auto* collector = MakeEntity("Collector")->AddComponent<AgentCollector>();
    collector->set = set;
    Engine::Entity* wolf = MakeEntity("Wolf");
    auto* agent = wolf->AddComponent<Engine::NpcAgent>();

    collector->AddTarget(wolf);
    // The transform leads to the same agent as the entity did, so the set still counts one.
    collector->AddTarget(&wolf->transform());
    collector->AddTarget(MakeEntity("Rock")); // no agent: ignored
    ASSERT_EQ(set->Count(), 1);
    EXPECT_EQ((*set)[0], agent);

    int seen = 0;
    collector->ForEach([&](Engine::NpcAgent* a) { seen += a == agent; });
    EXPECT_EQ(seen, 1);

    collector->RemoveTarget(&wolf->transform());
    EXPECT_TRUE(set->IsEmpty());
}

} // namespace
