/*
 * Exercises the loot parts on the small world that LootWorld builds: icons flying to the HUD, the
 * magnet, gift spawning, apples flying to the player, floating numbers, money reports, teleporting
 * and loot events. Time passes only through Step, so each expected position or count follows from
 * a number of frames times their length. Tests that need more than the shared scene create their
 * own entities and assets and wire the fields by hand. Several keep an entity inactive until its
 * fields are set, so that its components become active fully wired.
 */
#include "LootWorld.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Terrain.h"
#include "engine/services/FakeAdsSdk.h"
#include "engine/services/FakeAnalytics.h"
#include "engine/services/ServiceRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichLabel.h"
#include "meta/ads/AdsRewardedVideoADListener.h"
#include "progression/loot/AppleCheat.h"
#include "progression/loot/GameEventLoot.h"
#include "progression/loot/Gift.h"
#include "progression/loot/GiftSpawner.h"
#include "progression/loot/LootComponentSelector.h"
#include "progression/loot/LootMagnit.h"
#include "progression/loot/OnMoneyChangedEventControler.h"
#include "progression/loot/TeleportAppleTreeOfferPopup.h"
#include "progression/loot/WorldAnimatedText.h"

#include <vector>

using namespace Engine;
using namespace QuestEngine;

namespace {

class LootParts : public QuestEngine::Testing::LootWorld {
protected:
    // Collects the collector's active children in child order. An icon that has gone back to the
    // pool is inactive and so drops out, which makes an empty result mean that every flight is
    // over.
    std::vector<RectTransform*> Icons() {
        std::vector<RectTransform*> icons;
        Entity& hud = collector().entity();
        for (size_t i = 0; i < hud.childCount(); ++i)
            if (hud.childAt(i).activeSelf()) icons.push_back(hud.childAt(i).GetComponent<RectTransform>());
        return icons;
    }
};

TEST_F(LootParts, EachItemsIconStartsHalfASecondAfterTheOneBefore) {
    auto* loot = runtime().CreateAsset<Loot>("Basket");
    auto* basket = Resources::Load<GameCore::RectTransformVariable>("Data/Basket");
    loot->_itemsInfo.resize(3);
    for (Loot::ItemInfo& item : loot->_itemsInfo)
        item._moveUITarget = basket;
    // All three icons are taken from the pool at once and wait at the origin at full size. Only
    // their departures are staggered, which is why three are expected before any frame has run.
    collector().OnLootPickuped(loot);
    const std::vector<RectTransform*> icons = Icons();
    ASSERT_EQ(icons.size(), 3u);
    for (RectTransform* icon : icons)
        EXPECT_EQ(icon->sizeDelta(), Vector2(128, 128));
    // Frames of 0.1 s: icon i leaves at i x 0.5 s and arrives 1 s later, 64 px wide, then goes back.
    auto moved = [&](int i) { return icons[static_cast<size_t>(i)]->position() != Vector3(0, 0, 0); };
    // At 0.1 s only icon 0 has left, since icon 1 is due at 0.5 s.
    Step(1, 0.1f);
    EXPECT_TRUE(moved(0));
    EXPECT_FALSE(moved(1));
    // Now at 0.6 s: icon 1 is on its way and icon 2 waits until 1.0 s.
    Step(5, 0.1f);
    EXPECT_TRUE(moved(1));
    EXPECT_FALSE(moved(2));
    // Now at 1.1 s: icon 2 has left at 1.0 s, the same moment at which icon 0 landed.
    Step(5, 0.1f);
    EXPECT_TRUE(moved(2));
    EXPECT_FALSE(icons[0]->entity().activeSelf()) << "the first icon has landed and returned";
    // Now at 2.1 s, just past the last landing at 1.0 + 1.0 = 2.0 s.
    Step(10, 0.1f);
    EXPECT_TRUE(Icons().empty());
    // The pointer can still be read because a returned icon is deactivated, not destroyed. It
    // keeps the place and size it had on landing.
    EXPECT_EQ(icons[2]->position(), Vector3(300, 500, 0));
    EXPECT_EQ(icons[2]->sizeDelta(), Vector2(64, 64));
}

TEST_F(LootParts, TheMagnetPullsWithoutOvershootingAndDropsWhatArrivedOrWasNeverMagnetic) {
    Entity* player = Entity::FindByName("Player");
    auto* magnet = player->AddComponent<LootMagnit>();
    Entity* pickup = Entity::Create("Pickup");
    pickup->transform().SetPosition(Vector3(25, 0, 0));
    pickup->AddComponent<MaginitableObject>()->SetUseMagnite(true);
    Entity* asleep = Entity::Create("Asleep");
    asleep->transform().SetPosition(Vector3(23, 0, 0));
    // SetUseMagnite is not called here, so this object is listed by the magnet but must not be
    // moved by it.
    asleep->AddComponent<MaginitableObject>();
    magnet->OnLootTriggererd(pickup);
    magnet->OnLootTriggererd(pickup);
    magnet->OnLootTriggererd(asleep);
    magnet->OnLootTriggererd(Entity::Create("Rock"));
    // Four calls give three entries: the pick-up once, the sleeper and the rock. The rock is
    // accepted at first although it has no MaginitableObject, and goes at the next frame.
    ASSERT_EQ(magnet->loots.size(), 3u) << "the same pick-up is pulled once";
    Step(1, 0.02f);
    EXPECT_EQ(magnet->loots.size(), 2u) << "the entry without a MaginitableObject is dropped";
    // The frame that dropped the rock has already pulled the pick-up too, so the count starts at
    // one frame.
    float seconds = 0.02f;
    // The pick-up starts at 25 and the magnet stands at 20, so x may only fall and must stop at
    // 20. The limit of 2 s ends the loop if it never arrives.
    while (!magnet->loots.empty() && magnet->loots.size() == 2 && seconds < 2) {
        const float x = pickup->transform().position().x;
        Step(1, 0.02f);
        seconds += 0.02f;
        EXPECT_GE(pickup->transform().position().x, 20.0f) << "never past the magnet";
        EXPECT_LE(pickup->transform().position().x, x);
        if (pickup->transform().position().x == 20.0f) break;
    }
    // 5 units in 0.5 s is a pull of about 10 units per second, or 0.2 units per frame. The
    // tolerance covers one frame more or less.
    EXPECT_NEAR(seconds, 0.5f, 0.03f);
    // Arriving and leaving the list happen in different frames: the loop breaks on reaching 20
    // with the entry still listed, and this frame removes it.
    Step(1, 0.02f);
    ASSERT_EQ(magnet->loots.size(), 1u) << "the arrived pick-up leaves the list";
    EXPECT_EQ(magnet->loots[0].get(), asleep->GetComponent<MaginitableObject>());
    EXPECT_EQ(asleep->transform().position(), Vector3(23, 0, 0)) << "not magnetic: stays put";
}

TEST_F(LootParts, GiftsSpawnAheadWhileAnAdIsLoadedAndNotMoreOftenThanTheirTime) {
    auto fakeAds = std::make_unique<FakeAdsSdk>();
    // The registry takes over the fake in the move below, so a reference is kept first to control
    // it later. The analytics fake is handled the same way.
    FakeAdsSdk& ads = *fakeAds;
    runtime().System<ServiceRegistry>().SetAds(std::move(fakeAds));
    auto analyticsFake = std::make_unique<FakeAnalytics>();
    FakeAnalytics& analytics = *analyticsFake;
    runtime().System<ServiceRegistry>().SetAnalytics(std::move(analyticsFake));

    Entity* giftTemplate = Entity::Create("GiftBox");
    giftTemplate->AddComponent<Gift>()->_soundAction =
        runtime().CreateAsset<GameCore::PlayAudodestructSoundAction>("Chime");
    giftTemplate->SetActive(false);
    Entity* player = Entity::FindByName("Player");
    player->transform().SetPosition(Vector3(0, 0, 0));
    Entity* spawnerEntity = Entity::Create("Gifts");
    // Inactive until the templates, the player and the ad listener are set, so the spawner does
    // not run with empty fields.
    spawnerEntity->SetActive(false);
    auto* spawner = spawnerEntity->AddComponent<GiftSpawner>();
    spawner->_templates = {giftTemplate};
    spawner->_player = &player->transform();
    spawner->_ads = runtime().CreateAsset<AdsRewardedVideoADListener>("Rewarded");
    spawnerEntity->SetActive(true);

    // A full second passes without an ad, which shows that the missing ad holds the gift back and
    // not the waiting time: the first gift then comes one frame after the ad is loaded.
    Step(10, 0.1f);
    EXPECT_FALSE(spawner->_lastSpawned) << "no gift while no ad is loaded";
    ads.SetLoaded(AdType::RewardedVideo, true);
    Step(1, 0.1f);
    ASSERT_TRUE(spawner->_lastSpawned);
    Transform* first = spawner->_lastSpawned.get();
    EXPECT_EQ(first->position(), Vector3(0, 0, 10)) << "10 units ahead (no navigation mesh here)";
    EXPECT_TRUE(first->entity().activeSelf());

    // The player walks away; the next gift still waits for the 20 s to pass.
    player->transform().SetPosition(Vector3(50, 0, 0));
    // Picking the gift up hides it and sends one analytics event that carries the name of its
    // sound action. The gift entity still exists afterwards, so the comparison with first below
    // stays valid.
    first->entity().GetComponent<Gift>()->PlayerEnter();
    EXPECT_FALSE(first->entity().activeSelf());
    ASSERT_EQ(analytics.events().size(), 1u);
    EXPECT_EQ(analytics.events()[0].name, "On Gift Pickuped");
    EXPECT_EQ(std::get<std::string>(analytics.events()[0].values.at("Gift")), "Chime");
    // 185 frames of 0.1 s are 18.5 s, short of the 20 s, so the last spawned gift is still the
    // first one. The next 20 frames bring it to 20.5 s.
    Step(185, 0.1f);
    EXPECT_EQ(spawner->_lastSpawned.get(), first);
    Step(20, 0.1f);
    // The new gift is placed from where the player is now: x = 50, and again 10 units ahead along
    // z.
    EXPECT_EQ(spawner->_lastSpawned->position(), Vector3(50, 0, 10));
}

TEST_F(LootParts, AGiftOffTheMeshGoesToTheNearestNavigablePoint) {
    Entity* ground = Entity::Create("Meadow");
    ground->transform().SetPosition(Vector3(-20, 0, -20));
    // The terrain reaches from its position at z = -20 over 27 units to z = 7. The point 10 units
    // ahead of the player, z = 10, therefore lies off the mesh.
    ground->AddComponent<Terrain>()->SetSize(Vector3(40, 1, 27));
    ASSERT_TRUE(NavMesh::Build());
    Entity* player = Entity::FindByName("Player");
    player->transform().SetPosition(Vector3(0, 0, 0));
    auto* spawner = Entity::Create("Gifts")->AddComponent<GiftSpawner>();
    spawner->_templates = {Entity::Create("GiftBox")};
    spawner->_player = &player->transform();
    // Called directly, without ads or frames, so only the choice of the place is tested.
    spawner->Spawn();
    ASSERT_TRUE(spawner->_lastSpawned);
    const Vector3 at = spawner->_lastSpawned->position();
    // The nearest point lies straight back towards the player, so x stays near 0. The range for z
    // leaves room for a mesh that ends a little inside the terrain's edge.
    EXPECT_NEAR(at.x, 0, 0.5f);
    EXPECT_LT(at.z, 7.5f) << "inside the meadow, which ends at z = 7";
    EXPECT_GT(at.z, 5.5f);
}

TEST_F(LootParts, AnAppleFliesToThePlayerOnlyWhenItTouchesTheGround) {
    auto makeApple = [](Vector3 at) {
        Entity* apple = Entity::Create("Apple");
        apple->transform().SetPosition(at);
        apple->AddComponent<SphereCollider>()->SetIsTrigger(true);
        Rigidbody* body = apple->AddComponent<Rigidbody>();
        // A kinematic body is not moved by gravity, so a change of position must come from
        // AppleCheat.
        body->SetIsKinematic(true);
        apple->AddComponent<AppleCheat>();
        return apple;
    };
    // This apple sits in the wall box on the Default layer and the other in the ground box on the
    // Ground layer. Both touch something, so only the layer sets them apart.
    Entity* onWall = makeApple(Vector3(0, 0, 10));
    Entity* onGround = makeApple(Vector3(0, 0, 0));
    // After three frames the flight is still under way, so the component must still be there. With
    // the next 25 frames, 0.56 s in all, it has to be over.
    Step(3, 0.02f);
    ASSERT_NE(onGround->GetComponent<AppleCheat>(), nullptr);
    Step(25, 0.02f);
    EXPECT_EQ(onGround->transform().position(), Vector3(20, 0, 0));
    EXPECT_EQ(onGround->GetComponent<AppleCheat>(), nullptr) << "the component removed itself";
    EXPECT_TRUE(onGround->activeSelf());
    EXPECT_EQ(onWall->transform().position(), Vector3(0, 0, 10));
    EXPECT_NE(onWall->GetComponent<AppleCheat>(), nullptr);
}

TEST_F(LootParts, AFloatingNumberRisesAndFadesIn) {
    auto* floating = Entity::FindByName("Score")->GetComponent<WorldAnimatedText>();
    RichLabel* label = floating->_text.get();
    Entity* textEntity = &label->entity();
    int completed = 0;
    floating->_onCompleted.AddListener([&] { ++completed; });
    floating->Show(7);
    EXPECT_TRUE(textEntity->activeSelf());
    EXPECT_EQ(label->text(), "7");
    EXPECT_EQ(label->color().a, 0.0f);
    // 25 frames of 0.02 s make 0.5 s, in which the label climbs 2 units from y = 20 and goes from
    // clear to opaque.
    Step(25, 0.02f);
    EXPECT_EQ(textEntity->GetComponent<RectTransform>()->anchoredPosition(), Vector2(10, 22));
    EXPECT_FLOAT_EQ(label->color().a, 1.0f);
    EXPECT_EQ(completed, 1);
    // The second call must start from the original y = 20. Starting from the current place would
    // let the number creep up by 2 units with each call.
    floating->Show(2.5f);
    EXPECT_EQ(label->text(), "2.5");
    EXPECT_EQ(textEntity->GetComponent<RectTransform>()->anchoredPosition(), Vector2(10, 20))
        << "each rise starts anew";
}

TEST_F(LootParts, MoneyChangesAreReportedAsDifferences) {
    auto* coins = runtime().CreateAsset<GameCore::IntVariable>("Purse");
    coins->SetValue(100);
    Entity* hud = Entity::Create("Purse");
    auto* reporter = hud->AddComponent<OnMoneyChangedEventControler>();
    reporter->_money = coins;
    std::vector<int> changes;
    reporter->_OnChanged.AddListener([&](int change) { changes.push_back(change); });
    // The reporter needs a frame before the first change, so that it is listening and has 100 as
    // its base.
    Step();
    coins->ApplyChange(25);
    coins->SetValue(25);
    // 100 to 125 is reported as 25, and 125 to 25 as -100: each change is measured from the value
    // just before it.
    EXPECT_EQ(changes, (std::vector<int>{25, -100}));
    // The variable outlives the reporter, so a handler left on it would be called for a component
    // that is gone.
    DestroyImmediate(hud);
    coins->SetValue(0);
    EXPECT_EQ(changes.size(), 2u) << "no handler left after destruction";
}

TEST_F(LootParts, TeleportGoesToTheNearestTreeAndNowhereWithoutTrees) {
    auto* playerVariable = runtime().CreateAsset<GameCore::TransformVariable>("PlayerTransform");
    Entity* player = Entity::FindByName("Player");
    playerVariable->SetValue(&player->transform());
    auto* offer = Entity::Create("Offer")->AddComponent<TeleportAppleTreeOfferPopup>();
    offer->_player = playerVariable;
    offer->Teleport();
    EXPECT_EQ(player->transform().position(), Vector3(20, 0, 0));
    Entity* far = Entity::Create("FarTree");
    far->transform().SetPosition(Vector3(-50, 0, 0));
    Entity* near = Entity::Create("NearTree");
    near->transform().SetPositionAndRotation(Vector3(30, 0, 5), Quaternion::Euler(Vector3(0, 90, 0)));
    // From x = 20 the far tree is 70 units away and the near one about 11.2 (10 along x, 5 along
    // z). The far one is listed first, so taking the first entry would fail.
    offer->_points = {&far->transform(), &near->transform()};
    offer->Teleport();
    EXPECT_EQ(player->transform().position(), Vector3(30, 0, 5));
    // The player also takes over the tree's rotation. The angle is compared with a small tolerance
    // because of rounding.
    EXPECT_TRUE(Quaternion::Angle(player->transform().rotation(), near->transform().rotation()) < 0.01f);
}

TEST_F(LootParts, PickUpsReachListenersAndSelectorsByLootKind) {
    auto* event = runtime().CreateAsset<GameEventLoot>("LootPickuped");
    auto* apple = runtime().CreateAsset<Loot>("Apple");
    auto* stone = runtime().CreateAsset<Loot>("Stone");
    // Builds the chain under test: a loot asset raises the shared event, the listener passes the
    // loot on, and the selector calls the entry whose type matches.
    for (Loot* loot : {apple, stone})
        loot->_onPickuped.AddListener([event](Loot* picked) { event->Raise(picked); });
    Entity* hud = Entity::Create("Hud");
    hud->SetActive(false);
    auto* listener = hud->AddComponent<GameEventListenerLoot>();
    listener->Event = event;
    auto* selector = hud->AddComponent<LootComponentSelector>();
    selector->datas.resize(1);
    selector->datas[0].type = apple;
    int apples = 0;
    selector->datas[0].data.AddListener([&] { ++apples; });
    listener->Responce.AddListener([selector](Loot* loot) { selector->Invoke(loot); });
    // Activated only now, with the event and the selector entry in place, so the listener has its
    // event when it is enabled.
    hud->SetActive(true);
    apple->OnLootPicuped(nullptr);
    // The selector has no entry for stone, so this call must pass through without effect. The
    // count of 2 comes from the two apple calls, one with a null argument and one with an entity.
    stone->OnLootPicuped(nullptr);
    apple->OnLootPicuped(hud);
    EXPECT_EQ(apples, 2);
}

} // namespace
