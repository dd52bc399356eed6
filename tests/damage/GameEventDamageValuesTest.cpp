/*
 * Checks that a raised damage event reaches a listener component with its values intact, and that
 * the listener logs the hit when its debug flag is set.
 */
#include "damage/GameEventDamageValues.h"

#include "RuntimeFixture.h"
#include "engine/core/Entity.h"

#include <gtest/gtest.h>

using namespace DamageSystem;

namespace {

class GameEventDamageValuesTest : public Engine::Testing::RuntimeFixture {};

TEST_F(GameEventDamageValuesTest, ListenerReceivesTheHitAndLogsItWithDebug) {
    auto* event = runtime().CreateAsset<GameEventDamageValues>("Hit");
    Engine::Entity* wolf = Engine::Entity::Create("Wolf");
    Engine::Entity* deer = Engine::Entity::Create("Deer");
    // The entity stays inactive while the listener is set up, so that its event and flag are in
    // place before it goes live.
    deer->SetActive(false);
    auto* listener = deer->AddComponent<GameEventListenerDamageValues>();
    listener->Event = Engine::Ref<GameEventDamageValues>(event);
    listener->debug = true;
    DamageValues received;
    listener->Responce.AddListener([&](DamageValues hit) { received = hit; });
    deer->SetActive(true);

    DamageValues hit;
    hit.Amount = 12;
    hit.Damager = Engine::Ref<Engine::Entity>(wolf);
    hit.Target = Engine::Ref<Engine::Entity>(deer);
    event->Raise(hit);
    EXPECT_EQ(received.Amount, 12);
    EXPECT_EQ(received.Target.get(), deer);
    // ASSERT rather than EXPECT, because back() on an empty list would be undefined.
    ASSERT_FALSE(log().entries().empty());
    EXPECT_NE(log().entries().back().message.find("12 from Wolf to Deer"), std::string::npos);
}

} // namespace
