#include "allies/spawning/FamallyPivotsManager.h"

#include "GameCore/references/TransformRuntimeSet.h"
#include "RuntimeFixture.h"
#include "engine/packages/NpcAgent.h"

#include <gtest/gtest.h>

namespace {

using Engine::Vector3;

// Partners with NPC agents in the tamed set, ship seats at x = 100 + i and coast places at x = -100 - i.
class FamallyPivotsManagerTest : public Engine::Testing::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        tamed = runtime().CreateAsset<GameCore::TransformRuntimeSet>("TamedAllies");
        manager = Engine::Entity::Create("Family")->AddComponent<QuestEngine::FamallyPivotsManager>();
        manager->_tamed = tamed;
    }

    Engine::Transform& AddPartner(const std::string& name) {
        Engine::Entity* partner = Engine::Entity::Create(name);
        partner->transform().SetPosition({0, 0, static_cast<float>(tamed->Count())});
        partner->AddComponent<Engine::NpcAgent>();
        tamed->Add(&partner->transform());
        return partner->transform();
    }
    static Engine::Transform* Pivot(float x) {
        Engine::Entity* pivot = Engine::Entity::Create("Pivot");
        pivot->transform().SetPosition({x, 2, 0});
        pivot->transform().SetRotation(Engine::Quaternion::Euler(0, 90, 0));
        return &pivot->transform();
    }
    void Seats(int ship, int coast) {
        for (int i = 0; i < ship; ++i)
            manager->_shipPivots.emplace_back(Pivot(100.0f + static_cast<float>(i)));
        for (int i = 0; i < coast; ++i)
            manager->_coastPivots.emplace_back(Pivot(-100.0f - static_cast<float>(i)));
    }
    static bool AgentOn(Engine::Transform& partner) {
        return partner.GetComponent<Engine::NpcAgent>()->enabled();
    }

    GameCore::TransformRuntimeSet* tamed = nullptr;
    QuestEngine::FamallyPivotsManager* manager = nullptr;
};

// Two seats, three partners: the first two sit on the seats with their agents off, the third stays
// ashore with its agent running; unloading puts the two on the coast, free and running again.
TEST_F(FamallyPivotsManagerTest, TwoSeatsTakeTheFirstTwoPartners) {
    Seats(2, 3);
    Engine::Transform& a = AddPartner("A");
    Engine::Transform& b = AddPartner("B");
    Engine::Transform& c = AddPartner("C");

    manager->Load();
    EXPECT_EQ(a.parent(), manager->_shipPivots[0].get());
    EXPECT_EQ(b.parent(), manager->_shipPivots[1].get());
    EXPECT_EQ(a.localPosition(), Vector3::zero());
    EXPECT_EQ(a.localRotation(), Engine::Quaternion::identity());
    EXPECT_FALSE(AgentOn(a));
    EXPECT_FALSE(AgentOn(b));
    EXPECT_EQ(c.parent(), nullptr);
    EXPECT_TRUE(AgentOn(c));
    EXPECT_EQ(manager->_loaded.size(), 2u);

    manager->Unload();
    const struct {
        Engine::Transform* partner;
        float x;
    } ashore[] = {{&a, -100}, {&b, -101}};
    for (const auto& p : ashore) {
        EXPECT_EQ(p.partner->parent(), nullptr);
        EXPECT_LT(Vector3::Distance(p.partner->position(), Vector3(p.x, 2, 0)), 1e-4f);
        EXPECT_TRUE(AgentOn(*p.partner));
    }
    EXPECT_LT(Vector3::Distance(c.position(), Vector3(0, 0, 2)), 1e-4f);
    EXPECT_TRUE(manager->_loaded.empty());
}

// Between Load and Unload the family changes: a partner that joined was never seated and is left
// alone, a seated one that left the set still comes ashore, and fewer coast places than seated partners
// put the rest on the last place rather than leaving them on the ship with their agents off.
TEST_F(FamallyPivotsManagerTest, UnloadTakesOffExactlyWhoWasSeated) {
    Seats(3, 2);
    Engine::Transform& a = AddPartner("A");
    Engine::Transform& b = AddPartner("B");
    Engine::Transform& c = AddPartner("C");
    manager->Load();

    tamed->Remove(&a);
    Engine::Transform& d = AddPartner("D");
    const Vector3 dWas = d.position();
    manager->Unload();

    EXPECT_LT(Vector3::Distance(a.position(), Vector3(-100, 2, 0)), 1e-4f);
    EXPECT_LT(Vector3::Distance(b.position(), Vector3(-101, 2, 0)), 1e-4f);
    EXPECT_LT(Vector3::Distance(c.position(), Vector3(-101, 2, 0)), 1e-4f);
    for (Engine::Transform* p : {&a, &b, &c, &d}) {
        EXPECT_EQ(p->parent(), nullptr) << p->name();
        EXPECT_TRUE(AgentOn(*p)) << p->name();
    }
    EXPECT_EQ(d.position(), dWas);
}

TEST_F(FamallyPivotsManagerTest, CoastPivotsHolderTakesTheActiveDescendantsInOrder) {
    Engine::Entity* holder = Engine::Entity::Create("Coast");
    Engine::Entity* first = Engine::Entity::Create("First", holder);
    Engine::Entity* inner = Engine::Entity::Create("Inner", first);
    Engine::Entity::Create("Off", holder)->SetActive(false);
    Engine::Entity* last = Engine::Entity::Create("Last", holder);
    manager->SetCoastPivotsHolder(&holder->transform());
    ASSERT_EQ(manager->_coastPivots.size(), 3u);
    EXPECT_EQ(manager->_coastPivots[0].get(), &first->transform());
    EXPECT_EQ(manager->_coastPivots[1].get(), &inner->transform());
    EXPECT_EQ(manager->_coastPivots[2].get(), &last->transform());
}

} // namespace
