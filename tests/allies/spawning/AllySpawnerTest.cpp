#include "AllySpawningWorld.h"
#include "engine/core/Scene.h"
#include "engine/runtime/Runtime.h"

#include <set>

namespace {

using namespace AllySpawningTesting;
using AllySpawnerTest = AllySpawningWorld;
using Engine::Vector3;

std::string Id(const Engine::Entity& entity) {
    return std::to_string(entity.instanceId());
}

// The family of the last run comes back: child i next to partner i while both exist, the remaining
// child with the player; partners follow the player and are in the tamed set, children in no set.
TEST_F(AllySpawnerTest, TheRecordedFamilyComesBackInPairs) {
    SetLimit(2);
    StoreRoster({"Sam", "Izzy"}, {"Al", "Eda", "Kim"});
    StartSpawner({{10, 0, 10}, {-10, 0, 10}, {10, 0, -10}}, {{30, 0, 30}});

    const std::vector<Engine::Entity*> partners = Named("Ally_Tamed");
    ASSERT_EQ(partners.size(), 2u);
    const std::vector<std::string> partnerNames{"Sam", "Izzy"};
    for (size_t i = 0; i < partners.size(); ++i) {
        EXPECT_EQ(partners[i]->name(), "Ally_Tamed" + Id(*partners[i]));
        EXPECT_EQ(Ally(partners[i]).shownName, partnerNames[i]);
        EXPECT_FALSE(Ally(partners[i]).child);
        EXPECT_EQ(Ally(partners[i]).tamedTo.get(), &player->transform());
        EXPECT_TRUE(tamedSet->Contains(&partners[i]->transform()));
    }
    EXPECT_EQ(tamedSet->Count(), 2);

    const std::vector<Engine::Entity*> children = Named("Ally_Child of ");
    ASSERT_EQ(children.size(), 3u);
    const struct {
        const char* name;
        Engine::Entity* parent;
    } expected[] = {{"Al", partners[0]}, {"Eda", partners[1]}, {"Kim", player}};
    for (size_t i = 0; i < children.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(children[i]->name(), "Ally_Child of " + Id(*expected[i].parent));
        EXPECT_EQ(Ally(children[i]).shownName, expected[i].name);
        EXPECT_TRUE(Ally(children[i]).child);
        EXPECT_EQ(Ally(children[i]).tamedTo.get(), &expected[i].parent->transform());
        EXPECT_FALSE(tamedSet->Contains(&children[i]->transform()));
        EXPECT_FALSE(freeSet->Contains(&children[i]->transform()));
    }
    EXPECT_TRUE(Named("Ally_Free").empty()) << "the two slots are taken";
}

// Wild allies fill the free partner slots: the limit minus the partner records (not the counter).
TEST_F(AllySpawnerTest, WildAlliesFillTheFreePartnerSlots) {
    const struct {
        int partners;
        int limit;
        int counter;
        size_t wild;
    } cases[] = {{3, 5, 3, 2}, {3, 5, 0, 2}, {7, 5, 7, 0}, {0, 0, 0, 0}, {0, 2, 0, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.partners) + " partners, limit " + std::to_string(c.limit));
        for (Engine::Entity* e : Named("Ally_"))
            runtime().DestroyImmediate(e);
        freeSet->Clear();
        tamedSet->Clear();
        SetLimit(c.limit);
        allyCount->SetValue(c.counter);
        StoreRoster(std::vector<std::string>(static_cast<size_t>(c.partners), "Pax"), {});
        StartSpawner({{10, 0, 10}}, {{20, 0, 20}, {-20, 0, 20}, {20, 0, -20}});

        const std::vector<Engine::Entity*> wild = Named("Ally_Free");
        ASSERT_EQ(wild.size(), c.wild);
        EXPECT_EQ(freeSet->Count(), static_cast<int>(c.wild));
        for (Engine::Entity* w : wild) {
            EXPECT_EQ(w->name(), "Ally_Free" + Id(*w));
            EXPECT_FALSE(Ally(w).IsTamed());
            EXPECT_TRUE(freeSet->Contains(&w->transform()));
        }
        EXPECT_EQ(Named("Ally_Tamed").size(), static_cast<size_t>(c.partners));
    }
}

// Each spawn draws two points (instantiation, then initialisation), so with one home point everyone
// stands on it; wild allies are moved to a world point.
TEST_F(AllySpawnerTest, OneHomePointTakesTheWholeFamily) {
    StoreRoster({"Sam", "Izzy"}, {"Al", "Eda", "Kim"});
    StartSpawner({{12, 0, 7}}, {{-20, 0, -20}});
    for (Engine::Entity* e : Named("Ally_Tamed"))
        EXPECT_EQ(e->transform().position(), Vector3(12, 0, 7));
    for (Engine::Entity* e : Named("Ally_Child of "))
        EXPECT_EQ(e->transform().position(), Vector3(12, 0, 7));
    ASSERT_EQ(Named("Ally_Free").size(), 3u);
    for (Engine::Entity* e : Named("Ally_Free"))
        EXPECT_EQ(e->transform().position(), Vector3(-20, 0, -20));
}

// A partner's death: it leaves the tamed set, the counter drops, one wild ally replaces it, and the
// record stays, so the next start brings it back. Its second death signal (the end of the death
// animation after the agent's death) changes nothing.
TEST_F(AllySpawnerTest, APartnerDiesOnceAndComesBackAtTheNextStart) {
    SetLimit(2);
    allyCount->SetValue(2);
    StoreRoster({"Sam", "Izzy"}, {});
    QuestEngine::AllySpawner& spawner = StartSpawner({{10, 0, 10}, {-10, 0, 10}}, {{30, 0, 30}});
    ASSERT_TRUE(Named("Ally_Free").empty());
    Engine::Entity* sam = Named("Ally_Tamed").front();

    spawner.OnDeathAlly(&sam->transform());
    spawner.OnDeathAlly(sam);
    spawner.OnDeathAlly(&sam->transform());

    EXPECT_FALSE(tamedSet->Contains(&sam->transform()));
    EXPECT_EQ(tamedSet->Count(), 1);
    EXPECT_EQ(allyCount->value(), 1);
    const std::vector<Engine::Entity*> wild = Named("Ally_Free");
    ASSERT_EQ(wild.size(), 1u);
    EXPECT_EQ(wild[0]->transform().position(), Vector3(30, 0, 30));
    EXPECT_TRUE(freeSet->Contains(&wild[0]->transform()));

    // A wild ally's death replaces it once as well, without touching the counter.
    spawner.OnDeathAlly(wild[0]);
    spawner.OnDeathAlly(wild[0]);
    EXPECT_FALSE(freeSet->Contains(&wild[0]->transform()));
    EXPECT_EQ(freeSet->Count(), 1);
    EXPECT_EQ(Named("Ally_Free").size(), 2u);
    EXPECT_EQ(allyCount->value(), 1);

    // The next start: the spawner saves when it goes, a new one loads and spawns both partners again.
    for (Engine::Entity* e : Named("Ally_"))
        runtime().DestroyImmediate(e);
    runtime().DestroyImmediate(&spawner.entity());
    info->ResetDefault();
    tamedSet->Clear();
    StartSpawner({{10, 0, 10}}, {{30, 0, 30}});
    const std::vector<Engine::Entity*> back = Named("Ally_Tamed");
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(Ally(back[0]).shownName, "Sam");
    EXPECT_EQ(tamedSet->Count(), 2);
}

TEST_F(AllySpawnerTest, AChildsDeathLowersTheChildCounterOnceAndSpawnsNothing) {
    childCount->SetValue(1);
    StoreRoster({"Sam"}, {"Al"});
    SetLimit(1);
    QuestEngine::AllySpawner& spawner = StartSpawner({{10, 0, 10}}, {{30, 0, 30}});
    Engine::Entity* al = Named("Ally_Child of ").front();
    spawner.OnDeathChild(al);
    spawner.OnDeathChild(&al->transform());
    EXPECT_EQ(childCount->value(), 0);
    EXPECT_EQ(Named("Ally_").size(), 2u) << "the partner and the dead child only";
    EXPECT_EQ(info->ChildCount(), 1) << "the record stays";
}

// Without an IAlly on the partner template nothing comes home (logged, naming the template); the
// world still gets its wild animals, left as instantiated.
TEST_F(AllySpawnerTest, ATemplateWithoutAnAllyStopsHomeSpawningOnly) {
    allyTemplate = Engine::Entity::Create("Deer");
    allyTemplate->SetActive(false);
    StoreRoster({"Sam"}, {"Al"});
    SetLimit(3);
    StartSpawner({{10, 0, 10}}, {{30, 0, 30}});
    EXPECT_TRUE(log().Contains("Can`t find IAlly on Deer (Engine.Entity)"));
    EXPECT_TRUE(Named("Ally_").empty());
    EXPECT_EQ(Named("Deer(Clone)").size(), 2u);
    EXPECT_EQ(tamedSet->Count() + freeSet->Count(), 0);
}

// A point off the mesh moves to the nearest mesh point within the distance; beyond it, it stays.
TEST_F(AllySpawnerTest, CorrectPositionByNavMeshSnapsOnlyWithinTheDistance) {
    const struct {
        Vector3 from;
        float distance;
        bool moves;
    } cases[] = {
        {{5, 3, 5}, 10, true}, {{56, 0, 5}, 10, true}, {{75, 0, 5}, 10, false}, {{5, 30, 5}, 10, false}};
    for (const auto& c : cases) {
        Vector3 p = c.from;
        QuestEngine::AllySpawner::CorrectPositionByNavMesh(p, c.distance, 1);
        if (!c.moves) {
            EXPECT_EQ(p, c.from);
            continue;
        }
        Engine::NavMeshHit hit;
        ASSERT_TRUE(Engine::NavMesh::SamplePosition(c.from, hit, c.distance));
        EXPECT_EQ(p, hit.position);
        EXPECT_NE(p, c.from);
    }
}

} // namespace
