/*
 * Lets the bot play in a small physics world and checks where it walks and which buttons it
 * presses. The fixture builds the ground, the navigation mesh, the player's animal, the mission
 * line and the arrow; a test then writes a line, may show the arrow, and steps frames. The tests
 * give the bot no direct orders: it acts during the stepped frames, and they judge it by the
 * animal's position, the stick, the press counters and its doing() text.
 */
#include "app/bot/Bot.h"

#include "RuntimeFixture.h"
#include "engine/core/Entity.h"
#include "engine/navigation/NavMesh.h"
#include "engine/packages/AnimalController.h"
#include "engine/packages/AnimalInput.h"
#include "engine/packages/Joystick.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Terrain.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichLabel.h"
#include "missions/flow/Arrow.h"
#include "missions/hud/MissionMiniBox.h"

#include <gtest/gtest.h>
#include <vector>

using namespace Engine;

namespace {

/// A flat meadow of 40 m with the player's animal at (5, 0, 5), a mission box whose line the test
/// writes, a guiding arrow, and the bot.
class BotWorld : public Testing::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        Entity* ground = Entity::Create("Ground");
        auto* terrain = ground->AddComponent<Terrain>();
        terrain->SetSize({40, 10, 40});
        // Five samples a side make the 25 heights, all zero, so the ground is level at y = 0.
        ASSERT_TRUE(terrain->SetHeights(5, std::vector<float>(25, 0.0f)));
        // The mesh is built before the floor box and the player exist, so neither can leave a mark
        // on it. A failed ASSERT ends the set-up, and gtest then skips the test body, which would
        // otherwise use null pointers.
        ASSERT_TRUE(NavMesh::Build());
        Entity* floor = Entity::Create("Floor");
        // A box 1 m high centred at y = -0.5 has its top at y = 0, level with the terrain.
        floor->transform().SetPosition({20, -0.5f, 20});
        floor->AddComponent<BoxCollider>()->SetSize({40, 1, 40});

        player = Entity::Create("Player");
        player->SetTag("Player");
        player->transform().SetPosition({5, 0, 5});
        controller = player->AddComponent<AnimalController>();

        Entity* box = Entity::Create("MissionMiniBox");
        Entity* text = Entity::Create("Text", box);
        line = text->AddComponent<RichLabel>();
        box->AddComponent<QuestEngine::MissionMiniBox>()->_text = line;

        arrow = Entity::Create("Arrow")->AddComponent<QuestEngine::Arrow>();
        bot = Entity::Create("Bot")->AddComponent<App::Bot>();
    }

    /// A thing with a body at `where`.
    Entity* Thing(const char* name, Vector3 where) {
        Entity* thing = Entity::Create(name);
        thing->transform().SetPosition(where);
        // A trigger does not block the way, so the animal can come within the 0.5 m the tests ask
        // for.
        thing->AddComponent<SphereCollider>()->SetIsTrigger(true);
        return thing;
    }

    /// A button named `name` on screen that counts its presses.
    Button* MakeButton(const char* name, int& presses) {
        auto* button = Entity::Create(name)->AddComponent<Button>();
        // The counter is captured by reference, so the caller's int must live as long as the
        // button can be pressed.
        button->onClick.AddListener([&presses] { ++presses; });
        return button;
    }

    /// Frames of a sixtieth of a second until `done` holds, at most `seconds`; whether it came to hold.
    template <class Done>
    bool StepUntil(Done done, float seconds) {
        // 20 seconds give at most 1200 frames. The condition is tested before each step, so one
        // that already holds costs no frame, and once more after the last step.
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            if (done()) return true;
            Step(1, 1.0f / 60);
        }
        return done();
    }

    float DistanceTo(const Entity& thing) const {
        Vector3 way = thing.transform().position() - player->transform().position();
        way.y = 0;
        return way.magnitude();
    }

    Entity* player = nullptr;
    AnimalController* controller = nullptr;
    RichLabel* line = nullptr;
    QuestEngine::Arrow* arrow = nullptr;
    App::Bot* bot = nullptr;
};

TEST_F(BotWorld, WalksWhereTheArrowPointsStopsThereAndLooksElsewhereWhenItGaveNothing) {
    // About 32 m from the start: 25 m in x and 20 m in z.
    Entity* apple = Thing("Apple", {30, 0, 25});
    line->SetText("Collect apples 0/1");
    arrow->Show(&apple->transform());
    EXPECT_TRUE(StepUntil([&] { return DistanceTo(*apple) < 0.5f; }, 20));
    EXPECT_EQ(bot->doing(), "collect: to the arrow");
    // Half a second more, so that an animal still coasting past the goal would be caught moving or
    // too far away.
    Step(30, 1.0f / 60);
    EXPECT_FALSE(controller->isMoving());
    EXPECT_LT(DistanceTo(*apple), 0.5f);
    // Nothing was picked up there (the line stays): the spot is passed over and it looks around.
    Step(60 * 3, 1.0f / 60);
    EXPECT_EQ(bot->doing(), "collect: looking around");
    EXPECT_GT(bot->trail().size(), 10u);
}

TEST_F(BotWorld, WithoutAnArrowGoesToTheNearestThingOfTheKindTheLineNames) {
    Entity* far = Thing("Wolf(Clone)", {35, 0, 35});
    Entity* near = Thing("Wolf-1234", {15, 0, 5});
    // The hare is nearest, 2 m away, but of the wrong kind; the near wolf is 10 m away and the far
    // one about 42 m.
    Thing("Hare", {7, 0, 5});
    line->SetText("Kill wolfs 0/1");
    Step(60 * 6, 1.0f / 60);
    EXPECT_LT(DistanceTo(*near), 2.5f);
    EXPECT_GT(DistanceTo(*far), 20.0f);
}

TEST_F(BotWorld, SteersWithTheOnScreenStickWhenTheAnimalHasOne) {
    Entity* stickEntity = Entity::Create("Joystick");
    auto* stick = stickEntity->AddComponent<Joystick>();
    player->AddComponent<AnimalInput>()->SetJoystick(stick);
    // The gate has the player's x, so the way there is pure z and the stick should point almost
    // fully up.
    Entity* farm = Thing("FarmGate", {5, 0, 30});
    line->SetText("Go to the farm");
    arrow->Show(&farm->transform());
    Step(30, 1.0f / 60);
    EXPECT_TRUE(stick->isHeld());
    EXPECT_GT(stick->vertical(), 0.9f); // north, straight ahead
    // At the goal the thumb is lifted.
    EXPECT_TRUE(StepUntil([&] { return !stick->isHeld(); }, 20));
    EXPECT_LT(DistanceTo(*farm), 0.5f);
}

TEST_F(BotWorld, PressesOnlyTheButtonsItsTaskAsksForAndTakesEachOfferOnce) {
    int trade = 0, upgradeHunger = 0, upgradeHealth = 0, claim = 0, buy = 0;
    MakeButton("TradeButton", trade);
    Entity* window = Entity::Create("UpgradeWindow");
    // Both upgrade buttons are named "Button", so the pad each one sits under is what tells hunger
    // from health.
    MakeButton("Button", upgradeHealth)->entity().SetParent(Entity::Create("HealthPad", window));
    MakeButton("Button", upgradeHunger)->entity().SetParent(Entity::Create("HungerPad", window));
    MakeButton("Claim", claim);
    Button* shop = MakeButton("Buy", buy);

    line->SetText("Update Hunger Level");
    // 120 frames: a press in every frame would go far beyond the upper bound of 5.
    Step(60 * 2, 1.0f / 60);
    EXPECT_GE(upgradeHunger, 2) << "pressed again while the task lasts, paced";
    EXPECT_LE(upgradeHunger, 5);
    EXPECT_EQ(upgradeHealth, 0);
    EXPECT_EQ(trade, 0);
    EXPECT_EQ(claim, 1) << "a reward is claimed once while its button stays";
    EXPECT_EQ(buy, 0);

    // A button that cannot be pressed now is not seen as one.
    shop->SetInteractable(false);
    // A new line changes which button is wanted, yet the claim already taken is not taken again.
    line->SetText("Trade apples");
    Step(60, 1.0f / 60);
    EXPECT_GE(trade, 1);
    EXPECT_EQ(claim, 1);
}

} // namespace
