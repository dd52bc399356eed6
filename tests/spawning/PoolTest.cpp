/*
 * Runs the pool against a template loaded from real content, checking which clone a spawn returns,
 * when its events fire and what the pool still remembers. The fixture writes a small project to a
 * temporary directory, starts the runtime on it and loads the Wolf template, whose events call two
 * counter components. The tests spawn and despawn through the static Pool, then compare those
 * counters with FreeCount and KnownCount. The pool's records are shared static state, so the exact
 * counts hold only if a test starts with an empty pool.
 */
#include "spawning/pool/Pool.h"

#include "SpawningWorld.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/Content.h"
#include "spawning/pool/Poolable.h"

#include <gtest/gtest.h>
#include <string>

namespace Brindle {
namespace {

using Engine::Entity;
using Engine::Quaternion;
using Engine::Vector3;

// A test-only component that counts the calls the content wires to it.
struct CallCounter : Engine::Component {
    int count = 0;
    void Add(int amount) { count += amount; }
    static void Describe(Engine::TypeBuilder<CallCounter>& t) {
        t.Base<Engine::Component>();
        // The name "Add" is what the template's "method" entries refer to, and the int parameter
        // receives their "arg" of 1, so one raised event adds 1 to one counter.
        t.Operation<int>("Add", &CallCounter::Add);
    }
};

// A template whose poolable counts its spawn and despawn events on two counters of its own.
class PoolTest : public Testing::SpawningWorld {
protected:
    // The order matters: the component type is registered before the template that names it is
    // loaded, the files exist before the runtime starts on their directory, and Holder is looked
    // up only once Main is loaded.
    void SetUp() override {
        Engine::TypeRegistry::Instance().Register<CallCounter>("Tests.CallCounter");
        dir_.Write("project.json", R"({"scenes": ["Main", "Other"]})");
        dir_.Write("Templates/Wolf.template.json", R"({"id": "wolf", "name": "Wolf", "components": [
            {"type": "Brindle.Poolable",
             "_onSpawn": [{"target": {"ref": "spawns"}, "method": "Add", "arg": 1}],
             "_onDespawn": [{"target": {"ref": "despawns"}, "method": "Add", "arg": 1}]},
            {"type": "Tests.CallCounter", "id": "spawns"},
            {"type": "Tests.CallCounter", "id": "despawns"}]})");
        dir_.Write("scenes/Main.scene.json", R"({"entities": [{"name": "Holder"}]})");
        dir_.Write("scenes/Other.scene.json", R"({"entities": []})");
        StartRuntime(dir_.path().string());
        ASSERT_TRUE(runtime().LoadScene("Main"));
        wolf_ = runtime().content().LoadTemplate("Templates/Wolf");
        ASSERT_NE(wolf_, nullptr);
        holder_ = &Entity::FindByName("Holder")->transform();
    }

    Entity* SpawnWolf(const Vector3& at = Vector3::zero()) {
        return Pool::Spawn(wolf_, at, Quaternion::identity(), holder_);
    }
    // The index follows the component order in the template, where "spawns" comes before
    // "despawns"; swapping them there would swap the two counts.
    static int Spawns(const Entity& e) { return e.GetComponents<CallCounter>()[0]->count; }
    static int Despawns(const Entity& e) { return e.GetComponents<CallCounter>()[1]->count; }

    Engine::Testing::TempDir dir_;
    Entity* wolf_ = nullptr;
    // Belongs to the Main scene, so SpawnWolf may be used only while that scene is loaded.
    Engine::Transform* holder_ = nullptr;
};

TEST_F(PoolTest, ReusesADespawnedCloneAndRaisesItsEvents) {
    Entity* first = SpawnWolf({1, 0, 2});
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name(), "Wolf" + std::to_string(first->instanceId()));
    EXPECT_TRUE(first->activeInHierarchy());
    EXPECT_EQ(first->parent(), &holder_->entity());
    EXPECT_EQ(first->transform().position(), Vector3(1, 0, 2));
    EXPECT_EQ(Spawns(*first), 2); // created, then handed out
    EXPECT_EQ(Despawns(*first), 0);

    Pool::Despawn(first);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(Despawns(*first), 2); // taken back, then deactivated
    EXPECT_EQ(Pool::FreeCount(*wolf_), 1);

    Entity* again = SpawnWolf({5, 0, 5});
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->name(), "Wolf" + std::to_string(first->instanceId()));
    EXPECT_TRUE(again->activeInHierarchy());
    EXPECT_EQ(again->transform().position(), Vector3(5, 0, 5));
    // The counter lives on the clone and keeps its value while the clone is free: 2 from creation
    // plus 1 for the reuse makes 3.
    EXPECT_EQ(Spawns(*again), 3); // once on reuse
    EXPECT_EQ(Pool::FreeCount(*wolf_), 0);
}

// Both clones are free when spawning resumes, and a was given back first, so it comes out first.
// The known count stays at 2 because neither later spawn has to make a clone.
TEST_F(PoolTest, HandsOutDistinctClonesOldestFreeFirst) {
    Entity* a = SpawnWolf();
    Entity* b = SpawnWolf();
    EXPECT_NE(a, b);
    Pool::Despawn(a);
    Pool::Despawn(b);
    EXPECT_EQ(SpawnWolf(), a);
    EXPECT_EQ(SpawnWolf(), b);
    EXPECT_EQ(Pool::KnownCount(), 2);
    EXPECT_EQ(Pool::Spawn(nullptr, Vector3::zero(), Quaternion::identity(), holder_), nullptr);
}

// If the second Despawn queued a again, both later spawns would return it and two callers would
// share one entity. The event count staying at 2 shows that the repeated call raises nothing
// either.
TEST_F(PoolTest, AFreeCloneIsNeverHandedOutTwice) {
    Entity* a = SpawnWolf();
    Pool::Despawn(a);
    Pool::Despawn(a); // ignored: already free
    EXPECT_EQ(Despawns(*a), 2);
    EXPECT_EQ(Pool::FreeCount(*wolf_), 1);
    EXPECT_EQ(SpawnWolf(), a);
    EXPECT_NE(SpawnWolf(), a);
}

TEST_F(PoolTest, DestroyedFreeClonesAreSkipped) {
    Entity* a = SpawnWolf();
    Entity* b = SpawnWolf();
    Pool::Despawn(a);
    Pool::Despawn(b);
    Engine::DestroyImmediate(a);
    EXPECT_EQ(Pool::FreeCount(*wolf_), 1);
    EXPECT_EQ(SpawnWolf(), b);
    // With a destroyed and b in use, nothing is free, so this spawn has to make a new clone.
    Entity* fresh = SpawnWolf();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, b);
}

TEST_F(PoolTest, AnUnknownEntityIsDeactivatedWithAWarning) {
    Entity* stranger = Entity::Create("Stranger");
    Pool::Despawn(stranger);
    EXPECT_FALSE(stranger->activeSelf());
    const auto warnings = log().Messages(Engine::LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    // The whole text is compared, including the two spaces after the closing bracket.
    EXPECT_EQ(warnings[0],
              "The Stranger (Engine.Entity)  was not found in the pool. Therefore, it was deactivated.");
    EXPECT_EQ(log().entries().back().context, stranger->ToString());
    Pool::Despawn(nullptr); // nothing
    EXPECT_EQ(log().Messages(Engine::LogLevel::Warning).size(), 1u);
}

TEST_F(PoolTest, ClearAllAndSceneUnloadForgetEveryClone) {
    Entity* a = SpawnWolf();
    Entity* b = SpawnWolf();
    Pool::Despawn(b);
    Pool::ClearAll();
    EXPECT_EQ(Pool::KnownCount(), 0);
    EXPECT_EQ(Pool::FreeCount(*wolf_), 0);
    EXPECT_TRUE(a->activeSelf()); // the clones themselves are not touched
    // b was free before ClearAll, so getting another entity shows that the queue of free clones
    // was forgotten too.
    EXPECT_NE(SpawnWolf(), b);
    Pool::Despawn(a); // no longer known
    EXPECT_TRUE(log().Contains("was not found in the pool"));

    SpawnWolf();
    // Makes sure there is something to forget; otherwise the zero after the scene change would
    // prove nothing.
    ASSERT_GT(Pool::KnownCount(), 0);
    ASSERT_TRUE(runtime().LoadScene("Other"));
    EXPECT_EQ(Pool::KnownCount(), 0);
}

} // namespace
} // namespace Brindle
