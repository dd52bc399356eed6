/*
 * Spawns pooled objects through the action and checks where they land, whose children they become
 * and whether the spawned event is raised. The event feeds the `spawned` list, which tells the
 * tests how many instances came out and gives access to them. The holder entity at (5, 5, 5) is
 * the place to spawn at, and for SpawnWithParent it is the parent as well.
 */
#include "GameCore/actions/SpawnAction.h"

#include "GameCore/pool/PoolTestWorld.h"
#include "GameCore/variables/TransformVariable.h"

using namespace GameCore;
using Engine::Vector3;

namespace {

class SpawnActionTest : public GameCore::Testing::PoolTestWorld {
protected:
    SpawnAction* Action(std::string key = "Puff") {
        auto* action = runtime().CreateAsset<SpawnAction>("SpawnPuff");
        action->key = std::move(key);
        action->pool = &variable();
        // Actions made here all write into the same list, so a test that uses several must clear
        // it in between to tell their instances apart.
        action->_onSpawned.AddListener([this](Engine::Entity* e) { spawned.push_back(e); });
        return action;
    }
    // The entity spawned at: posed, turned and scaled, so every copy shows.
    Engine::Entity& Place() {
        // This changes the fixture's own holder and leaves its position alone. A quarter turn and
        // a scale of 2 differ from the 0 and one expected of an instance that copied nothing.
        Engine::Entity& at = holder();
        at.transform().SetEulerAngles({0, 90, 0});
        at.transform().SetLocalScale({2, 2, 2});
        return at;
    }

    std::vector<Engine::Entity*> spawned;
};

// The instance always lands on the entity (applyPosition changes nothing), one unit above with the
// default offset; rotation and scale are copied only when asked.
TEST_F(SpawnActionTest, FlagsDecideWhatIsCopiedFromTheEntity) {
    struct Case {
        bool applyPosition, useOffset, applyRotation, applyScale;
        Vector3 position;
    };
    // The second row differs from the first only in applyPosition and expects the same place. The
    // offset raises y from 5 to 6, also in the last row where the entity's scale of 2 is copied:
    // the offset itself is not scaled to give 7.
    const Case cases[] = {
        {false, false, false, false, {5, 5, 5}}, {true, false, false, false, {5, 5, 5}},
        {false, true, false, false, {5, 6, 5}},  {false, false, true, false, {5, 5, 5}},
        {false, false, false, true, {5, 5, 5}},  {true, true, true, true, {5, 6, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.applyPosition << c.useOffset << c.applyRotation << c.applyScale);
        SpawnAction* action = Action();
        action->applyPosition = c.applyPosition;
        action->useOffset = c.useOffset;
        action->applyRotation = c.applyRotation;
        action->applyScale = c.applyScale;
        // Emptied for each case, so the size check means exactly one event and spawned[0] is this
        // case's instance.
        spawned.clear();
        action->InvokeWithGO(&Place());
        ASSERT_EQ(spawned.size(), 1u);
        const Engine::Transform& t = spawned[0]->transform();
        EXPECT_EQ(t.position(), c.position);
        EXPECT_EQ(t.parent(), pool().Parents().at("Puff").get()) << "unparented means it stays parked";
        // Euler angles read back from a rotation can carry rounding error, hence the tolerance.
        EXPECT_NEAR(t.eulerAngles().y, c.applyRotation ? 90 : 0, 1e-3);
        EXPECT_EQ(t.localScale(), c.applyScale ? Vector3(2, 2, 2) : Vector3::one());
    }
}

TEST_F(SpawnActionTest, ParentsFollowUseParentAndSpawnWithParent) {
    Engine::Entity* shelf = Engine::Entity::Create("Shelf");
    auto* shelfVariable = runtime().CreateAsset<TransformVariable>("Shelf");
    // The action gets its parent through a variable, so the shelf has to be stored there before
    // the spawn.
    shelfVariable->SetValue(&shelf->transform());
    SpawnAction* action = Action();
    action->useParent = true;
    action->parent = shelfVariable;
    action->SpawnInstedGO(&holder());
    ASSERT_EQ(spawned.size(), 1u);
    EXPECT_EQ(spawned[0]->transform().parent(), &shelf->transform());
    // Taking a parent does not move the instance: its world position is still the holder's.
    EXPECT_EQ(spawned[0]->transform().position(), Vector3(5, 5, 5));

    // useParent is still on and the shelf still set, yet the entity passed in becomes the parent,
    // with the instance at local zero. The event is raised on this path too, which brings the list
    // to 2.
    SpawnedObject* held = action->SpawnWithParent(&holder());
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->transform().parent(), &holder().transform());
    EXPECT_EQ(held->localPosition(), Vector3::zero());
    EXPECT_EQ(spawned.size(), 2u);
}

TEST_F(SpawnActionTest, NothingFromThePoolIsReportedAndRaisesNothing) {
    SpawnAction* action = Action("Missing");
    action->InvokeWithGO(&holder());
    EXPECT_EQ(action->SpawnWithParent(&holder()), nullptr);
    EXPECT_TRUE(spawned.empty());
    const std::vector<std::string> errors = log().Messages(Engine::LogLevel::Error);
    // Two failed calls, one error each. The text names the asset and the key, so the wrong entry
    // can be found from the log alone.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("SpawnPuff"), std::string::npos);
    EXPECT_NE(errors[0].find("\"Missing\""), std::string::npos);

    SpawnAction* unwired = Action();
    // An action without a pool variable gets a message of its own, distinct from a pool that has
    // nothing for the key.
    unwired->pool = nullptr;
    unwired->InvokeWithGO(&holder());
    EXPECT_TRUE(spawned.empty());
    EXPECT_TRUE(log().Contains("no pool variable is set"));
}

} // namespace
