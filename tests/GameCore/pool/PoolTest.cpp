/*
 * Tests an object pool that hands out instances by key and takes them back. The fixture world
 * provides a filled pool, a holder entity and a variable that refers to the pool; free instances
 * wait in a first-in, first-out queue for their key. The tests follow instances through pop and
 * return, and through the awkward cases: double returns, destroyed entries, unknown keys, foreign
 * entities and a missing pool. Many of them rely on "Puff" starting with three free instances.
 */
#include "GameCore/pool/PoolTestWorld.h"
#include "GameCore/pool/PoolVariableSetter.h"
#include "GameCore/variables/TransformVariable.h"

#include <algorithm>
#include <set>

using namespace GameCore;
using GameCore::Testing::PoolTestWorld;

namespace {

using PoolTest = PoolTestWorld;

// The main path: instances made in advance wait inactive under the key's parking entity, pops hand
// them out oldest first without instantiating, and a return puts one back at the end of the queue.
TEST_F(PoolTest, PrewarmedInstancesAreReusedOldestFirst) {
    const Engine::Transform* parking = pool().Parents().at("Puff").get();
    ASSERT_NE(parking, nullptr);
    EXPECT_EQ(parking->name(), "Puff");
    EXPECT_EQ(parking->parent(), &pool().transform());
    ASSERT_EQ(parking->childCount(), 3);
    std::vector<SpawnedObject*> prewarmed;
    for (int i = 0; i < 3; ++i) {
        Engine::Entity& child = parking->GetChild(i).entity();
        EXPECT_FALSE(child.activeSelf());
        // The name is the key followed by the entity's own id, so an instance with id 42 would be
        // called "Puff42".
        EXPECT_EQ(child.name(), "Puff" + std::to_string(child.instanceId()));
        prewarmed.push_back(child.GetComponent<SpawnedObject>());
    }

    for (SpawnedObject* expected : prewarmed) {
        SpawnedObject* popped = pool().Pop("Puff");
        EXPECT_EQ(popped, expected);
        EXPECT_TRUE(popped->entity().activeSelf());
        EXPECT_EQ(popped->Key(), "Puff");
    }
    EXPECT_EQ(parking->childCount(), 3) << "no instance was made for the first three pops";

    // The queue is empty after three pops, so this one has to instantiate. The new instance is
    // parked under the same entity, which takes its child count from 3 to 4.
    SpawnedObject* fourth = pool().Pop("Puff");
    ASSERT_NE(fourth, nullptr);
    EXPECT_EQ(std::count(prewarmed.begin(), prewarmed.end(), fourth), 0);
    EXPECT_EQ(parking->childCount(), 4);

    // Returned in this order, so the pops below must give the prewarmed instance first and the
    // fourth one second.
    pool().Despawn(prewarmed[1]);
    pool().Despawn(fourth);
    EXPECT_FALSE(fourth->entity().activeSelf());
    EXPECT_EQ(pool().Pop("Puff"), prewarmed[1]);
    EXPECT_EQ(pool().Pop("Puff"), fourth);
}

TEST_F(PoolTest, KeysThatCannotMakeAnythingPopNone) {
    // Neither failing key may leave an entity behind, and asking for an unknown key must not add
    // it to the dictionary as a side effect.
    const size_t entitiesBefore = pool().entity().childCount();
    EXPECT_EQ(pool().Pop("Missing"), nullptr);
    EXPECT_FALSE(pool().PoolDict.contains("Missing"));
    EXPECT_EQ(pool().Pop("Broken"), nullptr);
    EXPECT_TRUE(log().Contains("\"Broken\" has no template"));
    EXPECT_EQ(pool().entity().childCount(), entitiesBefore);
}

// A pop never moves the instance (new ones are made at the world origin): with a parent it keeps
// its world position under that parent, without one it stays under the parking entity.
TEST_F(PoolTest, PopWithAndWithoutParent) {
    SpawnedObject* parked = pool().Pop("Puff");
    EXPECT_EQ(parked->transform().parent(), pool().Parents().at("Puff").get());
    EXPECT_EQ(parked->position(), Engine::Vector3::zero());

    SpawnedObject* held = pool().Pop("Puff", &holder().transform());
    EXPECT_EQ(held->transform().parent(), &holder().transform());
    EXPECT_EQ(held->position(), Engine::Vector3::zero());
    // The world origin seen from the holder is (-5, -5, -5). Had the local position been kept
    // instead, this would be zero and the instance would have jumped to the holder.
    EXPECT_EQ(held->localPosition(), Engine::Vector3(-5, -5, -5));

    // Returning parks it again, world pose kept.
    held->SetPosition({1, 2, 3});
    pool().Despawn(held);
    EXPECT_EQ(held->transform().parent(), pool().Parents().at("Puff").get());
    EXPECT_EQ(held->position(), Engine::Vector3(1, 2, 3));
}

// Records the pool's despawn events and, when told to, returns its instance again from its own
// disable hook.
class ReturnAgainOnDisable final : public Engine::Component {
public:
    bool returnAgain = false;

protected:
    void OnDisable() override {
        // Runs while the instance is being deactivated, that is, from inside the PushToPool or
        // Despawn call that is returning it.
        if (returnAgain) GetComponent<SpawnedObject>()->PushToPool();
    }
};

TEST_F(PoolTest, AnInstanceIsQueuedOnceHoweverOftenItIsReturned) {
    SpawnedObject* first = pool().Pop("Puff");
    first->useOnDeSpawn = true;
    int despawns = 0;
    first->onDeSpawn.AddListener([&] { ++despawns; });
    first->entity().AddComponent<ReturnAgainOnDisable>()->returnAgain = true;
    // Three instances were made in advance and one has been popped, so this is 2, and the count
    // after all the returns has to be 3.
    const int freeBefore = pool().FreeCount("Puff");

    // The hook calls PushToPool again before this outer call has finished. The two together may
    // queue the instance and raise onDeSpawn no more than once.
    first->PushToPool(); // re-entered from the disable hook
    first->PushToPool(); // already free
    pool().Despawn(&first->entity());
    EXPECT_EQ(pool().FreeCount("Puff"), freeBefore + 1);
    EXPECT_EQ(despawns, 1);

    // With 3 instances free, the 4 pops empty the queue and force one new instance. An instance
    // queued twice would come out twice, and its second insert into the set would fail.
    std::set<SpawnedObject*> handedOut;
    for (int i = 0; i < freeBefore + 2; ++i)
        EXPECT_TRUE(handedOut.insert(pool().Pop("Puff")).second) << "pop " << i << " gave an instance twice";
}

TEST_F(PoolTest, AQueuedInstanceDestroyedMeanwhileIsReplaced) {
    for (bool immediate : {true, false}) {
        SCOPED_TRACE(immediate ? "DestroyImmediate" : "Destroy, same frame");
        // Empty the queue, so the next pop would take exactly the destroyed instance.
        while (pool().FreeCount("Puff") > 0)
            (void)pool().Pop("Puff");
        // The queue is empty, so once this instance is returned it is the sole entry and the next
        // pop cannot pass over it by luck.
        SpawnedObject* gone = pool().Pop("Puff");
        pool().Despawn(gone);
        // Taken while the entity still exists. Raw addresses would not do for the comparison
        // below, as a new entity could be placed in the memory of the old one.
        Engine::Ref<Engine::Entity> goneEntity(&gone->entity());
        if (immediate)
            Engine::DestroyImmediate(&gone->entity());
        else
            Engine::Destroy(&gone->entity());

        // No frame is stepped between the destruction and this pop, so in the Destroy round the
        // pool meets an entry that was condemned in the same frame.
        SpawnedObject* replacement = pool().Pop("Puff");
        ASSERT_NE(replacement, nullptr);
        EXPECT_NE(Engine::Ref<Engine::Entity>(&replacement->entity()), goneEntity);
        EXPECT_TRUE(replacement->entity().activeSelf());
        Step();
    }
}

TEST_F(PoolTest, SpawnAndDespawnEventsFollowTheirFlags) {
    SpawnedObject* object = pool().Pop("Puff");
    int spawns = 0, despawns = 0;
    object->onSpawn.AddListener([&] { ++spawns; });
    object->onDeSpawn.AddListener([&] { ++despawns; });
    pool().Despawn(object);
    // Ends because the object is in the queue: two others are ahead of it, so the third pop
    // returns it. They are not given back, so the second loop gets it at its first pop.
    while (pool().Pop("Puff") != object) {
    }
    EXPECT_EQ(spawns + despawns, 0);

    // Both flags are off by default, which is why the full cycle above raised nothing. The same
    // cycle now counts one event of either kind.
    object->useOnSpawn = object->useOnDeSpawn = true;
    pool().Despawn(object);
    while (pool().Pop("Puff") != object) {
    }
    EXPECT_EQ(despawns, 1);
    EXPECT_EQ(spawns, 1);
}

// Entities returned without a SpawnedObject: a name containing a registered key joins that key,
// any other name becomes a key of its own, parked under the pool, that is never popped.
TEST_F(PoolTest, ReturnedEntitiesWithoutSpawnedObjectGetAKey) {
    // The name contains "Puff", so the stray joins that key. Despawn adds the missing
    // SpawnedObject itself, then deactivates and parks the entity like any other return.
    Engine::Entity* stray = Engine::Entity::Create("OldPuff(Clone)");
    pool().Despawn(stray);
    SpawnedObject* adopted = stray->GetComponent<SpawnedObject>();
    ASSERT_NE(adopted, nullptr);
    EXPECT_EQ(adopted->Key(), "Puff");
    EXPECT_FALSE(stray->activeSelf());
    EXPECT_EQ(stray->transform().parent(), pool().Parents().at("Puff").get());

    Engine::Entity* rock = Engine::Entity::Create("Rock");
    pool().Despawn(rock);
    EXPECT_EQ(rock->GetComponent<SpawnedObject>()->Key(), "Rock");
    EXPECT_EQ(rock->transform().parent(), &pool().transform());
    // A free count above zero does not promise a pop: the rock is counted, but the pop still gives
    // null.
    EXPECT_EQ(pool().FreeCount("Rock"), 1);
    EXPECT_EQ(pool().Pop("Rock"), nullptr);
}

TEST_F(PoolTest, InitAgainAddsInstancesUnderTheSameParkingEntity) {
    const Engine::Transform* parking = pool().Parents().at("Puff").get();
    // The world has already initialised the pool once, so calling it again is not a no-op: three
    // more instances join the first three.
    pool().Init();
    EXPECT_EQ(pool().Parents().at("Puff").get(), parking);
    EXPECT_EQ(parking->childCount(), 6);
    EXPECT_EQ(pool().FreeCount("Puff"), 6);
}

TEST_F(PoolTest, AnAuthoredParentParksTheKey) {
    auto* parentVariable = runtime().CreateAsset<TransformVariable>("PuffParent");
    parentVariable->SetValue(&holder().transform());
    // Settings[0] is the entry for "Puff". The parent is read by Init, so it has to be set before
    // the call below.
    pool().data->Settings[0].Parent = parentVariable;
    pool().Init();
    EXPECT_EQ(pool().Parents().at("Puff").get(), &holder().transform());
    // Three and not six: the instances made before the change stay where they were, and just the
    // new ones go under the holder.
    EXPECT_EQ(holder().transform().childCount(), 3);
}

TEST_F(PoolTest, AutoPushTimerReturnsTheInstanceAfterItsDelayEachTimeItIsPopped) {
    // The second round shows that the timer starts afresh on a pop rather than running a single
    // time.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        SpawnedObject* timed = pool().Pop("Timed");
        ASSERT_NE(timed, nullptr);
        Step(24, 0.02f); // 0.48 s
        EXPECT_TRUE(timed->entity().activeSelf());
        EXPECT_FALSE(timed->isFree());
        // This brings the total to 0.52 s, so the delay has to end between 0.48 s and 0.52 s after
        // the pop.
        Step(2, 0.02f);
        EXPECT_FALSE(timed->entity().activeSelf());
        EXPECT_TRUE(timed->isFree());
        // Still 1 in the second round, so the returned instance was used again; a new one would
        // have made it 2.
        EXPECT_EQ(pool().FreeCount("Timed"), 1);
    }
}

TEST_F(PoolTest, VariableForwardsAndSetterPublishes) {
    SpawnedObject* popped = variable().Pop("Puff");
    ASSERT_NE(popped, nullptr);
    variable().Push(popped);
    EXPECT_TRUE(popped->isFree());
    EXPECT_NE(variable().Pop<Engine::Transform>("Puff", &holder().transform()), nullptr);

    // Disabling the setter clears the variable, although the pool itself lives on. Calls through
    // the variable then give null and log a message.
    pool().GetComponent<PoolVariableSetter>()->SetEnabled(false);
    EXPECT_EQ(variable().value(), nullptr);
    EXPECT_EQ(variable().Pop("Puff"), nullptr);
    EXPECT_TRUE(log().Contains("no pool is referenced"));
    SpawnedObject* kept = Engine::Entity::Create("Loose")->AddComponent<SpawnedObject>();
    // Set by hand so that the instance has a valid key, which leaves the missing pool as the
    // reason why nothing is returned. It also stays active.
    kept->_key = "Puff";
    variable().Push(kept); // nothing to return it to
    EXPECT_TRUE(kept->entity().activeSelf());
}

TEST_F(PoolTest, PushToPoolOfAnInstanceNeverPoppedOnlyDeactivatesIt) {
    SpawnedObject* loose = Engine::Entity::Create("Loose")->AddComponent<SpawnedObject>();
    // Knowing a pool is not enough to be queued: this instance was never handed out, so the return
    // switches it off but neither marks it free nor parks it.
    loose->pool = &variable();
    loose->PushToPool();
    EXPECT_FALSE(loose->entity().activeSelf());
    EXPECT_FALSE(loose->isFree());
    EXPECT_EQ(loose->transform().parent(), nullptr);
}

} // namespace
