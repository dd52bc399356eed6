#include "GameCore/pool/Pool.h"
#include "RuntimeFixture.h"
#include "engine/ui/PointerEvents.h"

#include <gtest/gtest.h>

using namespace GameCore;

namespace {

using ActionContentTest = Engine::Testing::RuntimeFixture;

// The sample world's effect button: a click runs an action list whose spawn action takes a pooled
// puff, puts it one unit above the button, and the puff's timer returns it 0.5 s later.
TEST_F(ActionContentTest, AButtonClickSpawnsAPooledEffectThatReturnsItself) {
    StartRuntime((Engine::Testing::SourceDir() / "content").string());
    ASSERT_TRUE(runtime().LoadScene("Game"));
    Step(1, 0.02f);
    Pool* pool = Engine::Entity::FindByName("Effects")->GetComponent<Pool>();
    ASSERT_NE(pool, nullptr);
    Step(30, 0.02f); // the puff spawned on start has gone back
    const Engine::Transform* parking = pool->Parents().at("Puff").get();
    ASSERT_EQ(parking->childCount(), 2);
    EXPECT_EQ(pool->FreeCount("Puff"), 2);

    Engine::Entity* button = Engine::Entity::FindByName("PuffButton");
    ASSERT_EQ(Engine::PointerEvents::Click(*button), 1);
    EXPECT_EQ(pool->FreeCount("Puff"), 1);
    Engine::Entity* puff = nullptr;
    for (int i = 0; i < parking->childCount(); ++i)
        if (parking->GetChild(i).entity().activeSelf()) puff = &parking->GetChild(i).entity();
    ASSERT_NE(puff, nullptr);
    EXPECT_EQ(puff->transform().position(), button->transform().position() + Engine::Vector3(0, 1, 0));

    Step(24, 0.02f);
    EXPECT_TRUE(puff->activeSelf());
    Step(2, 0.02f);
    EXPECT_FALSE(puff->activeSelf());
    EXPECT_EQ(pool->FreeCount("Puff"), 2);
    EXPECT_TRUE(log().Contains("spawned = " + puff->name()));
}

} // namespace
