#include "GameCore/pool/Pool.h"
#include "RuntimeFixture.h"
#include "engine/ui/PointerEvents.h"

#include <gtest/gtest.h>

using namespace GameCore;

namespace {

using ActionContentTest = Engine::Testing::RuntimeFixture;

// The sample world's effect button: a click runs an action list whose spawn action takes a pooled
// puff and puts it one unit above the button; the puff's timer returns it 0.5 s later, and the next
// click reuses it.
TEST_F(ActionContentTest, AButtonClickSpawnsAPooledEffectThatReturnsItself) {
    StartRuntime((Engine::Testing::SourceDir() / "content").string());
    ASSERT_TRUE(runtime().LoadScene("Game"));
    Step(1, 0.02f);
    Pool* pool = Engine::Entity::FindByName("Effects")->GetComponent<Pool>();
    ASSERT_NE(pool, nullptr);
    const Engine::Transform* parking = pool->Parents().at("Puff").get();
    ASSERT_NE(parking, nullptr);
    EXPECT_EQ(parking->childCount(), 0);

    Engine::Entity* button = Engine::Entity::FindByName("PuffButton");
    ASSERT_EQ(Engine::PointerEvents::Click(*button), 1);
    ASSERT_EQ(parking->childCount(), 1);
    Engine::Entity& puff = parking->GetChild(0).entity();
    EXPECT_TRUE(puff.activeSelf());
    EXPECT_EQ(puff.transform().position(), button->transform().position() + Engine::Vector3(0, 1, 0));
    EXPECT_TRUE(log().Contains("spawned = " + puff.name()));

    Step(24, 0.02f);
    EXPECT_TRUE(puff.activeSelf());
    Step(2, 0.02f);
    EXPECT_FALSE(puff.activeSelf());
    EXPECT_EQ(pool->FreeCount("Puff"), 1);

    ASSERT_EQ(Engine::PointerEvents::Click(*button), 1);
    EXPECT_TRUE(puff.activeSelf());
    EXPECT_EQ(parking->childCount(), 1);
}

} // namespace
