/*
 * Drives Spawner through its whole cycle: it fills up to its maximum on the first step, then
 * checks once a second, despawning what its position picker rejects and placing replacements taken
 * from the pool. The tests move entities or the player by hand, step the runtime or call Check
 * directly, and read the spawner's own list beside the pool's counts. They also cover how the
 * picker and selector are resolved from their holders, and how SpawnerProxy forwards to one live
 * spawner. The pool is shared by all spawners, so destroying one affects the others.
 */
#include "spawning/spawners/Spawner.h"

#include "SpawningWorld.h"
#include "engine/runtime/Content.h"
#include "engine/runtime/Runtime.h"
#include "spawning/pickers/RadiusPositionPicker.h"
#include "spawning/pickers/SectorPositionPicker.h"
#include "spawning/pool/Pool.h"
#include "spawning/selectors/RandomTemplateSelector.h"
#include "spawning/spawners/SpawnerProxy.h"

#include <gtest/gtest.h>

namespace Brindle {
namespace {

using Engine::Entity;
using Engine::Vector3;

// Gives the holder tests a picker that is also a component. Those tests compare only its address,
// so the returned values do not matter.
struct ComponentPicker final : Engine::Component, IPositionPicker {
    std::optional<Vector3> GetPositionFrom(const Vector3& p) override { return p; }
    bool NeedDespawnFrom(const Vector3&) override { return false; }
};
struct ComponentSelector final : Engine::Component, ITemplateSelecor {
    Entity* Get() override { return nullptr; }
};
struct AssetSelector final : Engine::Asset, ITemplateSelecor {
    Entity* Get() override { return nullptr; }
};

class SpawnerTest : public Testing::SpawningWorld {
protected:
    // The fields are set after the component is added but before the first Step, which is when the
    // spawner fills itself. A test that changes them further must do so before stepping as well.
    Spawner& MakeSpawner(Engine::Transform* target, Entity& templateEntity, int count = 20) {
        auto* spawner = Entity::Create("Spawner")->AddComponent<Spawner>();
        spawner->_target = target;
        spawner->_templates = {&templateEntity};
        spawner->_maxCount = count;
        return *spawner;
    }
    // Measures from +z towards +x, the same way as the sector picker: 0° is straight ahead and 90°
    // at distance 6 adds (6, 0, 0).
    static Vector3 AtAngle(const Vector3& from, float degrees, float distance) {
        const float r = degrees * Engine::Mathf::Deg2Rad;
        return from + Vector3(std::sin(r), 0, std::cos(r)) * distance;
    }
};

TEST_F(SpawnerTest, KeepsTheRingAroundItsTarget) {
    BuildGround();
    Engine::Transform& player = MakePlayer();
    Entity& deer = MakeTemplate("Deer");
    Spawner& spawner = MakeSpawner(&player, deer);
    Step(1); // Start: 20 spawned
    ASSERT_EQ(spawner._spawnedObject.size(), 20u);
    for (const auto& e : spawner._spawnedObject) {
        EXPECT_TRUE(e->activeInHierarchy());
        EXPECT_EQ(e->parent(), &spawner.entity());
        const float d = FlatDistance(e->transform().position(), player.position());
        EXPECT_GE(d, 25 - 0.5f);
        EXPECT_LE(d, 50 + 0.5f);
    }

    Entity* behind = spawner._spawnedObject[0].get();
    Entity* edge = spawner._spawnedObject[1].get();
    // The outer radius is 50, so this puts one entity just past the limit and the next one exactly
    // on it.
    behind->transform().SetPosition({0, 0, -51});
    edge->transform().SetPosition({0, 0, 50});
    Step(50); // one second: the first check
    EXPECT_EQ(spawner._spawnedObject.size(), 20u);
    EXPECT_EQ(edge->transform().position(), Vector3(0, 0, 50)); // 50 away stays
    EXPECT_TRUE(edge->activeInHierarchy());
    // The one 51 away was despawned and its replacement reused it: no new clone was made.
    EXPECT_EQ(Pool::KnownCount(), 20);
    // The pointer is still good because the despawned clone was the only free one, so the
    // replacement had to be the same entity at a new place.
    EXPECT_TRUE(behind->activeInHierarchy());
    const float d = FlatDistance(behind->transform().position(), player.position());
    EXPECT_GE(d, 25 - 0.5f);
    EXPECT_LE(d, 50 + 0.5f);
}

TEST_F(SpawnerTest, WithASectorPickerReplacesWhatFallsOutOfTheAngle) {
    BuildGround();
    Engine::Transform& player = MakePlayer({5, 0, 5});
    auto* sector = runtime().CreateAsset<SectorPositionPicker>("Sector"); // 110°, radius 10
    Spawner& spawner = MakeSpawner(&player, MakeTemplate("Hare"), 12);
    spawner._positionPickerHolder = sector;
    Step(1);
    ASSERT_EQ(spawner._spawnedObject.size(), 12u);
    Entity* outside = spawner._spawnedObject[3].get();
    // At distance 6 the entity is well within the radius of 10, so only its angle, 120° against
    // 110°, can get it replaced.
    outside->transform().SetPosition(AtAngle(player.position(), 120, 6));
    Step(50);
    ASSERT_EQ(spawner._spawnedObject.size(), 12u);
    EXPECT_NE(outside->transform().position(), AtAngle(player.position(), 120, 6));
    for (const auto& e : spawner._spawnedObject) {
        EXPECT_FALSE(sector->NeedDespawnFrom(e->transform().position()));
        if (FlatDistance(player.position(), e->transform().position()) > 2.0f) {
            EXPECT_LE(FlatAngleFromForward(player.position(), e->transform().position()), 110.0f + 0.01f);
        }
    }
}

// No step is run here, so the spawners do not fill themselves and the accessors alone trigger the
// resolving.
TEST_F(SpawnerTest, ResolvesPickerAndSelectorOnceFromTheirHolders) {
    Entity& templateEntity = MakeTemplate("Fox");
    auto* sector = runtime().CreateAsset<SectorPositionPicker>("Sector");
    auto* assetSelector = runtime().CreateAsset<AssetSelector>("Selector");
    Entity* holder = Entity::Create("Holder");
    auto* componentPicker = holder->AddComponent<ComponentPicker>();
    auto* componentSelector = holder->AddComponent<ComponentSelector>();

    struct Case {
        const char* what;
        Engine::Object* pickerHolder;
        Engine::Object* selectorHolder;
        IPositionPicker* picker;    // null: the ring picker made by the spawner
        ITemplateSelecor* selector; // null: the random selector made by the spawner
    };
    // A holder may be the implementation itself or an entity that carries it as a component. With
    // no holder, or one that implements something else, as in the last row, the spawner falls back
    // to its own default without failing.
    const Case cases[] = {
        {"assets", sector, assetSelector, sector, assetSelector},
        {"entity components", holder, holder, componentPicker, componentSelector},
        {"components themselves", componentPicker, componentSelector, componentPicker, componentSelector},
        {"nothing", nullptr, nullptr, nullptr, nullptr},
        {"no implementation", &templateEntity, sector, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        Spawner& spawner = MakeSpawner(nullptr, templateEntity);
        spawner._positionPickerHolder = c.pickerHolder;
        spawner._templateSelectorHolder = c.selectorHolder;
        IPositionPicker& picker = spawner.PositionPicker();
        ITemplateSelecor& selector = spawner.TemplateSelector();
        // The defaults are made inside the spawner, so there is no address to compare with and the
        // type is checked instead.
        if (c.picker)
            EXPECT_EQ(&picker, c.picker) << c.what;
        else
            EXPECT_NE(dynamic_cast<RadiusPositionPicker*>(&picker), nullptr) << c.what;
        if (c.selector)
            EXPECT_EQ(&selector, c.selector) << c.what;
        else
            EXPECT_NE(dynamic_cast<RandomTemplateSelector*>(&selector), nullptr) << c.what;
        // Remembered: a later change of the holders is not seen.
        spawner._positionPickerHolder = componentPicker;
        spawner._templateSelectorHolder = componentSelector;
        // The rows that already resolved to the components on the holder would pass even without
        // remembering; the asset row and the two default rows are the ones that prove it.
        EXPECT_EQ(&spawner.PositionPicker(), &picker) << c.what;
        EXPECT_EQ(&spawner.TemplateSelector(), &selector) << c.what;
    }

    // A resolved component that is destroyed is resolved again (here: to the defaults).
    Spawner& spawner = MakeSpawner(nullptr, templateEntity);
    spawner._positionPickerHolder = holder;
    ASSERT_EQ(&spawner.PositionPicker(), componentPicker);
    // The holder entity stays alive but no longer carries a picker, so the spawner must notice
    // that the remembered one is gone and look again.
    Engine::DestroyImmediate(componentPicker);
    EXPECT_NE(dynamic_cast<RadiusPositionPicker*>(&spawner.PositionPicker()), nullptr);
}

TEST_F(SpawnerTest, DropsVanishedEntriesAndSkipsSpawnsItCannotPlace) {
    BuildGround();
    Engine::Transform& player = MakePlayer();
    Spawner& spawner = MakeSpawner(&player, MakeTemplate("Boar"), 5);
    Step(1);
    ASSERT_EQ(spawner._spawnedObject.size(), 5u);
    Engine::DestroyImmediate(spawner._spawnedObject[2].get());
    spawner.Check();
    // An entry destroyed from outside is dropped but not replaced: 5 - 1 = 4. A check replaces
    // only what it despawns itself.
    EXPECT_EQ(spawner._spawnedObject.size(), 4u);

    player.SetPosition({5000, 0, 0}); // every entity falls behind, and there is no mesh to replace them on
    spawner.Check();
    EXPECT_TRUE(spawner._spawnedObject.empty());
    // Four replacements fail in this check, but as one run of failures they log once.
    EXPECT_EQ(log().Messages(Engine::LogLevel::Warning).size(), 1u);

    Spawner& empty = MakeSpawner(nullptr, MakeTemplate("Nothing"), 3);
    // Cleared before the first step, so the spawner meets an empty template list when it first
    // tries to fill itself.
    empty._templates.clear();
    Step(1);
    EXPECT_TRUE(empty._spawnedObject.empty());
    EXPECT_TRUE(log().Contains("Spawner: there is no template to spawn."));
}

TEST_F(SpawnerTest, DespawnDuringACheckLeavesTheRestIntact) {
    BuildGround();
    Engine::Transform& player = MakePlayer();
    Spawner& spawner = MakeSpawner(&player, MakeTemplate("Elk"), 6);
    Step(1);
    Entity* kept = spawner._spawnedObject[5].get();
    spawner.Despawn(spawner._spawnedObject[0].get());
    // Despawn takes the entry out of the list at once, and a later check does not fill the gap.
    EXPECT_EQ(spawner._spawnedObject.size(), 5u);
    EXPECT_TRUE(kept->activeSelf());
    spawner._spawnedObject[1]->transform().SetPosition({0, 0, 70});
    spawner.Check();
    EXPECT_EQ(spawner._spawnedObject.size(), 5u);
    // One clone was free already when the stray was replaced, so no new one was made: 5 in the
    // list and 1 free make 6.
    EXPECT_EQ(Pool::KnownCount(), 6);
}

TEST_F(SpawnerTest, ProxyFollowsTheFirstLiveSpawnerAndDestroyingOneEmptiesThePool) {
    // This test needs a project of its own, because the proxy is loaded by name from the Resources
    // directory.
    Engine::Testing::TempDir dir;
    dir.Write("project.json", R"({"scenes": ["Main"]})");
    dir.Write("Resources/Brindle.asset.json", R"({"type": "Brindle.SpawnerProxy"})");
    dir.Write("scenes/Main.scene.json", R"({"entities": []})");
    StartRuntime(dir.path().string());
    ASSERT_TRUE(runtime().LoadScene("Main"));
    BuildGround();
    auto* proxy = Engine::Resources::Load<SpawnerProxy>("Brindle");
    ASSERT_NE(proxy, nullptr);

    Engine::Transform& player = MakePlayer();
    Spawner& first = MakeSpawner(&player, MakeTemplate("Owl"), 3);
    Spawner& second = MakeSpawner(&player, MakeTemplate("Bat"), 3);
    Step(1);
    EXPECT_EQ(proxy->Spawner(), &first);
    proxy->Spawn();
    // A spawn asked for through the proxy is not held back by the maximum of 3.
    EXPECT_EQ(first._spawnedObject.size(), 4u);
    Entity* clone = first._spawnedObject[0].get();
    proxy->Despawn(clone);
    EXPECT_FALSE(clone->activeSelf());
    EXPECT_EQ(first._spawnedObject.size(), 3u);

    Engine::DestroyImmediate(&first.entity());
    // The second spawner is alive, but the proxy does not fall back to it. The place stays empty
    // until a new spawner takes it, as the third one does below.
    EXPECT_EQ(proxy->Spawner(), nullptr);
    EXPECT_EQ(Pool::KnownCount(), 0); // the whole pool, the second spawner's clones too
    proxy->Spawn();                   // nothing to forward to
    // The second spawner keeps its list of 3 although the pool has forgotten those clones.
    EXPECT_EQ(second._spawnedObject.size(), 3u);

    Spawner& third = MakeSpawner(&player, MakeTemplate("Elk"), 1);
    Step(1);
    EXPECT_EQ(proxy->Spawner(), &third);
}

TEST_F(SpawnerTest, ChecksResumeWhenTheSpawnerComesBack) {
    BuildGround();
    Engine::Transform& player = MakePlayer();
    Spawner& spawner = MakeSpawner(&player, MakeTemplate("Lynx"), 4);
    Step(1);
    // Deactivating the spawner stops its repeated check, so coming back has to start it again;
    // otherwise the stray would stay 70 away.
    spawner.entity().SetActive(false);
    spawner.entity().SetActive(true);
    Entity* strayed = spawner._spawnedObject[0].get();
    strayed->transform().SetPosition({0, 0, -70});
    // A second is 50 steps, so 51 covers the full wait with one step to spare.
    Step(51);
    EXPECT_LE(FlatDistance(strayed->transform().position(), player.position()), 50.5f);
}

} // namespace
} // namespace Brindle
