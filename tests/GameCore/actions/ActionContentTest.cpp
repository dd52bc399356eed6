#include "GameCore/pool/Pool.h"
#include "RuntimeFixture.h"
#include "engine/ui/PointerEvents.h"

#include <gtest/gtest.h>

using namespace GameCore;

namespace {

using ActionContentTest = Engine::Testing::RuntimeFixture;

// The sample world's effect button: a click runs an action list whose spawn action takes one of the
// two pre-made puffs and puts it one unit above the button; the puff's timer returns it 0.5 s later,
// and later clicks keep reusing the two.
TEST_F(ActionContentTest, AButtonClickSpawnsAPooledEffectThatReturnsItself) {
    StartRuntime((Engine::Testing::SourceDir() / "content").string());
    ASSERT_TRUE(runtime().LoadScene("Game"));
    Step(1, 0.02f);
    Pool* pool = Engine::Entity::FindByName("Effects")->GetComponent<Pool>();
    ASSERT_NE(pool, nullptr);
    const Engine::Transform* parking = pool->Parents().at("Puff").get();
    ASSERT_NE(parking, nullptr);
    ASSERT_EQ(parking->childCount(), 2);
    EXPECT_EQ(pool->FreeCount("Puff"), 2);

    Engine::Entity* button = Engine::Entity::FindByName("PuffButton");
    Engine::Entity& puff = parking->GetChild(0).entity();
    ASSERT_EQ(Engine::PointerEvents::Click(*button), 1);
    EXPECT_TRUE(puff.activeSelf());
    EXPECT_EQ(puff.transform().position(), button->transform().position() + Engine::Vector3(0, 1, 0));
    EXPECT_TRUE(log().Contains("spawned = " + puff.name()));

    Step(24, 0.02f);
    EXPECT_TRUE(puff.activeSelf());
    Step(2, 0.02f);
    EXPECT_FALSE(puff.activeSelf());
    EXPECT_EQ(pool->FreeCount("Puff"), 2);

    for (int click = 0; click < 3; ++click)
        ASSERT_EQ(Engine::PointerEvents::Click(*button), 1);
    EXPECT_EQ(parking->childCount(), 3) << "the third puff at once is the only one made";
}

} // namespace
