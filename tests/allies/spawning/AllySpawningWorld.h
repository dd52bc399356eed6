/*
 * Sets up a small world for tests of the ally spawner: navigable ground, a player, a roster with
 * its counters and level limits, two sets of transforms, and two inactive ally templates. SetUp
 * builds all of it for each test. A test then adjusts the limits, the stored roster or the
 * template pointers, and StartSpawner wires them into a new spawner and runs one frame, so changes
 * meant for the first spawn must come before that call. Afterwards the spawned entities are found
 * by name prefix, and the ally component on each shows what the spawner told it.
 */
#pragma once

#include "GameCore/references/TransformRuntimeSet.h"
#include "GameCore/variables/IntVariable.h"
#include "GameCore/variables/TransformVariable.h"
#include "RuntimeFixture.h"
#include "allies/roster/AllyInfo.h"
#include "allies/roster/IAlly.h"
#include "allies/spawning/AllySpawner.h"
#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Terrain.h"
#include "engine/reflect/TypeRegistry.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace AllySpawningTesting {

/// An ally that records what it is told.
class TestAlly final : public Engine::Component, public IAlly {
public:
    // The qualified call reaches the base version, which returns a reference; an unqualified one
    // would pick this override and recurse.
    Engine::Transform* transform() override { return &Component::transform(); }
    void Tame(Engine::Transform* target) override {
        tamedTo = target;
        // A null target counts as a release, so IsTamed is false again after it.
        tamed = target != nullptr;
    }
    bool IsTamed() override { return tamed; }
    using Engine::Component::SetName;
    // This overload would hide the base class's SetName, hence the using-declaration above.
    void SetName(const std::string& name, bool isChild) override {
        shownName = name;
        child = isChild;
    }

    Engine::Ref<Engine::Transform> tamedTo;
    bool tamed = false;
    std::string shownName;
    bool child = false;

    static void Describe(Engine::TypeBuilder<TestAlly>& t) { t.Base<Engine::Component>(); }
};

/// A flat 100 m ground with its navigation mesh, a player at the origin facing +z, a roster whose
/// partner and child tables both allow `limit` animals from level 1, and the shared sets.
class AllySpawningWorld : public Engine::Testing::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        Engine::TypeRegistry::Instance().Register<TestAlly>("Tests.TestAlly");
        Engine::Entity* ground = Engine::Entity::Create("Ground");
        // The terrain extends from its corner, so starting at -50 with a size of 100 it covers -50
        // to 50 on x and z, centred on the origin.
        ground->transform().SetPosition({-50, 0, -50});
        ground->AddComponent<Engine::Terrain>()->SetSize({100, 10, 100});
        // The mesh is built from the ground, so the terrain has to exist first. A failure here
        // ends SetUp and the test body does not run.
        ASSERT_TRUE(Engine::NavMesh::Build());

        player = Engine::Entity::Create("Player");
        player->SetTag("Player");
        playerVariable = runtime().CreateAsset<GameCore::TransformVariable>("PlayerTransform");
        playerVariable->SetValue(&player->transform());

        level = runtime().CreateAsset<GameCore::IntVariable>("PlayerLevel");
        // Equals the level that SetLimit writes for each slot, so every slot is unlocked.
        level->SetValue(1);
        allyCount = runtime().CreateAsset<GameCore::IntVariable>("AllyCount");
        childCount = runtime().CreateAsset<GameCore::IntVariable>("ChildCount");
        info = runtime().CreateAsset<QuestEngine::AllyInfo>("AllyInfo");
        info->_playerLevel = level;
        info->_allyCount = allyCount;
        info->_childCount = childCount;
        SetLimit(5);
        freeSet = runtime().CreateAsset<GameCore::TransformRuntimeSet>("FreeAllies");
        tamedSet = runtime().CreateAsset<GameCore::TransformRuntimeSet>("TamedAllies");

        allyTemplate = MakeTemplate("Deer");
        childTemplate = MakeTemplate("Fawn");
    }

    void SetLimit(int limit) {
        // One entry per slot, holding the level that unlocks it: a limit of 2 gives {1, 1}, and 0
        // leaves no slots. The limit must not be negative, as the cast would turn it into a huge
        // size.
        info->_unlockAllayLevells.assign(static_cast<size_t>(limit), 1);
        info->_unlockChildLevells.assign(static_cast<size_t>(limit), 1);
    }

    /// Stores a roster of the given names, as an earlier run left it.
    void StoreRoster(const std::vector<std::string>& partners, const std::vector<std::string>& childs) {
        // Only the opening bracket is in the text before the first name, so the comma starts with
        // the second: Sam and Izzy give [{"Name":"Sam"},{"Name":"Izzy"}], and no names give [].
        // Names go in unescaped, so they must not contain quotes or backslashes.
        auto list = [](const std::vector<std::string>& names) {
            std::string text = "[";
            for (const std::string& n : names)
                text += (text.size() > 1 ? "," : "") + std::string("{\"Name\":\"") + n + "\"}";
            return text + "]";
        };
        runtime().prefs().SetString(QuestEngine::AllyInfo::PARTNERS, list(partners));
        runtime().prefs().SetString(QuestEngine::AllyInfo::CHILDS, list(childs));
    }

    /// An inactive entity with a TestAlly, cloned by the spawner.
    static Engine::Entity* MakeTemplate(const std::string& name) {
        Engine::Entity* entity = Engine::Entity::Create(name);
        entity->SetActive(false);
        entity->AddComponent<TestAlly>();
        return entity;
    }

    static Engine::Transform* MakePoint(const Engine::Vector3& position) {
        Engine::Entity* point = Engine::Entity::Create("Point");
        point->transform().SetPosition(position);
        return &point->transform();
    }

    /// A spawner with the world's assets and the given points; it has had its first frame on return.
    QuestEngine::AllySpawner& StartSpawner(const std::vector<Engine::Vector3>& homes,
                                           const std::vector<Engine::Vector3>& worlds) {
        Engine::Entity* entity = Engine::Entity::Create("AllySpawner");
        // Kept inactive until every field is set, so the spawner does not start with half its
        // references.
        entity->SetActive(false);
        auto* spawner = entity->AddComponent<QuestEngine::AllySpawner>();
        spawner->_info = info;
        spawner->_allyTemplate = allyTemplate;
        spawner->_childTemplate = childTemplate;
        spawner->_playerTransform = playerVariable;
        spawner->_freeAlies = freeSet;
        spawner->_tamedAlies = tamedSet;
        for (const Engine::Vector3& p : homes)
            spawner->_homePoints.emplace_back(MakePoint(p));
        for (const Engine::Vector3& p : worlds)
            spawner->_worldPoints.emplace_back(MakePoint(p));
        entity->SetActive(true);
        Step();
        return *spawner;
    }

    /// Root entities whose name starts with `prefix`, in hierarchy order.
    std::vector<Engine::Entity*> Named(const std::string& prefix) {
        std::vector<Engine::Entity*> found;
        Engine::Scene& scene = runtime().activeScene();
        // Matches only at position 0. "Ally_" therefore finds tamed, free and child allies
        // together, but not the AllySpawner entity or the templates.
        for (size_t i = 0; i < scene.rootCount(); ++i)
            if (scene.rootAt(i).name().rfind(prefix, 0) == 0) found.push_back(&scene.rootAt(i));
        return found;
    }

    // The entity must carry a TestAlly, since the result is dereferenced unchecked.
    static TestAlly& Ally(Engine::Entity* entity) { return *entity->GetComponent<TestAlly>(); }

    Engine::Entity* player = nullptr;
    GameCore::TransformVariable* playerVariable = nullptr;
    GameCore::IntVariable* level = nullptr;
    GameCore::IntVariable* allyCount = nullptr;
    GameCore::IntVariable* childCount = nullptr;
    QuestEngine::AllyInfo* info = nullptr;
    GameCore::TransformRuntimeSet* freeSet = nullptr;
    GameCore::TransformRuntimeSet* tamedSet = nullptr;
    // Read when StartSpawner runs, so a test can swap in another template before it.
    Engine::Entity* allyTemplate = nullptr;
    Engine::Entity* childTemplate = nullptr;
};

} // namespace AllySpawningTesting
