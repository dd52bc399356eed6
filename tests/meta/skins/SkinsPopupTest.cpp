/*
 * Drives the skin shop over a few generated skins and checks buying, favourites, previews and the
 * choice of the worn skin. Open writes the skins, starts the runtime and loads the shop; a test
 * then highlights a skin and presses Buy, Select or the favourite toggle, which act on the
 * highlighted one. Results are read in three places that must agree: the skin assets, the prefs
 * and the shop's own widgets.
 */
#include "meta/skins/SkinsPopup.h"

#include "GameCore/variables/IntVariable.h"
#include "RuntimeFixture.h"
#include "SkinsWorld.h"
#include "engine/core/Entity.h"
#include "engine/runtime/Content.h"
#include "engine/services/FakeAnalytics.h"
#include "engine/services/ServiceRegistry.h"
#include "meta/skins/FavoriteSkinsCollection.h"
#include "meta/skins/SkinData.h"
#include "meta/skins/SkinsDataCollection.h"

#include <functional>
#include <gtest/gtest.h>

using namespace Engine;
using namespace QuestEngine;
using MetaTests::TestSkin;

namespace {

// The pointers to the shop and the fake analytics belong to the current runtime. A test that calls
// Open once per case must use the values set by the latest call.
class SkinShop : public Testing::RuntimeFixture {
protected:
    // A shop over the skins; `before` runs on the fresh store before the scene loads.
    void Open(const std::vector<TestSkin>& skins, const std::function<void(Prefs&)>& before = {}) {
        MetaTests::WriteSkins(dir, skins);
        MetaTests::WriteSlotTemplate(dir);
        dir.Write("project.json", R"({"scenes": ["Shop"]})");
        dir.Write("scenes/Shop.scene.json", R"({"entities": [)" + MetaTests::ShopEntity() + "]}");
        StartRuntime(dir.path().string());
        auto analyticsService = std::make_unique<FakeAnalytics>();
        // Taken before the move, which empties the unique_ptr.
        analytics = analyticsService.get();
        runtime().System<ServiceRegistry>().SetAnalytics(std::move(analyticsService));
        // Runs before the shop exists, because loading the scene already picks the worn skin from
        // the store.
        if (before) before(runtime().prefs());
        ASSERT_TRUE(runtime().LoadScene("Shop"));
        shop = Entity::FindByName("Shop")->GetComponent<SkinsPopup>();
        ASSERT_NE(shop, nullptr);
    }
    static SkinData* Skin(const std::string& name) { return Resources::Load<SkinData>("Data/Skins/" + name); }
    static FavoriteSkinsCollection* Favorites() {
        return Resources::Load<FavoriteSkinsCollection>("Data/Favorites");
    }
    static GameCore::IntVariable* Coins() { return Resources::Load<GameCore::IntVariable>("Data/Coins"); }
    // The collection's shared texture is the skin seen on the horse, and it changes for a mere
    // preview as well as for a real choice.
    static Texture* Worn() { return SkinsDataCollection::Instance()->CurrentTexture(); }
    std::string Stored(const std::string& key) { return runtime().prefs().GetString(key, "(absent)"); }
    // Stands for a tap on a slot, and has to come before Buy, Select or ToggleFavorite so that
    // they have a skin to act on.
    void Highlight(const std::string& name) { shop->OnSkinHighligthed(Skin(name)); }

    Testing::TempDir dir;
    FakeAnalytics* analytics = nullptr;
    SkinsPopup* shop = nullptr;
};

// Opening the shop alone must store a record for both skins, the unbought one included, and save
// the first skin as the worn one.
TEST_F(SkinShop, ANewInstallBuysTheFreeSkinStoresBothRecordsAndWearsTheFirst) {
    Open({{"Zebra", 0}, {"Tiger", 300}});

    EXPECT_TRUE(Skin("Zebra")->Bougth());
    EXPECT_FALSE(Skin("Tiger")->Bougth());
    EXPECT_EQ(Stored("Zebra"), R"({"Bougth":true,"Favorite":false})");
    EXPECT_EQ(Stored("Tiger"), R"({"Bougth":false,"Favorite":false})");
    EXPECT_EQ(SkinsDataCollection::Instance()->SavedSkin(), "Zebra");
    EXPECT_EQ(Worn(), Skin("Zebra")->Texture());
    ASSERT_EQ(shop->Slots().size(), 2u);
    SkinScrollSlot& tiger = *shop->Slots()[1];
    EXPECT_EQ(tiger._name->text(), "Tiger");
    EXPECT_EQ(tiger._price->text(), "<sprite name=coin>300");
    // Only an unbought skin shows its price; the free one hides the label.
    EXPECT_TRUE(tiger._price->entity().activeSelf());
    EXPECT_FALSE(shop->Slots()[0]->_price->entity().activeSelf());
    EXPECT_TRUE(shop->Slots()[0]->_enabled->isOn());
    EXPECT_FALSE(shop->_buyButton->activeSelf());
}

TEST_F(SkinShop, BuyingNeedsTheWholePrice) {
    struct Case {
        int coins;
        bool bought;
        int left;
    };
    // 250 is short of the price of 300 and changes nothing, 300 is just enough and leaves 0, and
    // 1000 leaves 700.
    for (const Case c : {Case{250, false, 250}, Case{300, true, 0}, Case{1000, true, 700}}) {
        SCOPED_TRACE(c.coins);
        Open({{"Zebra", 0}, {"Tiger", 300}});
        Coins()->SetValue(c.coins);
        Highlight("Tiger");
        EXPECT_TRUE(shop->_buyButton->activeSelf());
        shop->Buy();

        EXPECT_EQ(Skin("Tiger")->Bougth(), c.bought);
        EXPECT_EQ(Coins()->value(), c.left);
        // The stored coins must match the variable, in the refused case too. The default of -1
        // would show that nothing was stored.
        EXPECT_EQ(runtime().prefs().GetInt("Coins", -1), c.left);
        if (c.bought) {
            ASSERT_EQ(analytics->events().size(), 1u);
            EXPECT_EQ(analytics->events()[0].name, "On Skin Buyed");
            EXPECT_EQ(std::get<std::string>(analytics->events()[0].values.at("Name")), "Tiger");
            EXPECT_EQ(shop->ChoosedSkin(), Skin("Tiger")); // worn at once
            EXPECT_EQ(Stored("Tiger"), R"({"Bougth":true,"Favorite":false})");
            shop->Buy(); // a bought skin is never paid twice
            EXPECT_EQ(Coins()->value(), c.left);
        } else {
            EXPECT_TRUE(analytics->events().empty());
            EXPECT_EQ(shop->ChoosedSkin(), Skin("Zebra"));
        }
    }
}

// Closing reserves the favourite added last as the coming prize, which the daily calendar later
// reads from SavedLastFavoriteSkin.
TEST_F(SkinShop, ClosingReservesTheLastFavouriteOnce) {
    Open({{"Zebra", 0}, {"A", 100}, {"B", 200}});
    int reserved = 0;
    shop->_onLastFavoitesSaved.AddListener([&] { ++reserved; });
    Highlight("A");
    shop->ToggleFavorite(true);
    Highlight("B");
    shop->ToggleFavorite(true);
    EXPECT_EQ(Stored("Favorites"), R"(["A","B"])");
    EXPECT_EQ(Stored("B"), R"({"Bougth":false,"Favorite":true})");

    shop->OnClose();
    EXPECT_EQ(Stored("SavedLastFavoriteSkin"), "B");
    EXPECT_EQ(reserved, 1);
    // B is still the last favourite, so the second closing must not raise the event again.
    shop->OnClose();
    EXPECT_EQ(reserved, 1);

    Highlight("A");
    shop->ToggleFavorite(false);
    EXPECT_EQ(Stored("Favorites"), R"(["B"])");
    std::vector<std::string> names;
    for (const FakeAnalytics::Event& event : analytics->events())
        names.push_back(event.name + " " + std::get<std::string>(event.values.at("Name")));
    // Each change of a favourite sends one event in order, and neither closing adds one.
    EXPECT_EQ(names, (std::vector<std::string>{"Set Favorite Skin A", "Set Favorite Skin B",
                                               "Unset Favorite Skin A"}));
}

// Favourites are a wish list for skins not yet owned, so a bought skin can neither enter the list
// nor stay in it.
TEST_F(SkinShop, FavouritesOfBoughtSkinsAreIgnoredAndBuyingAFavouriteUnmarksIt) {
    Open({{"Zebra", 0}, {"Tiger", 300}});
    Highlight("Zebra");
    shop->ToggleFavorite(true); // bought: nothing
    EXPECT_FALSE(Skin("Zebra")->Favorite());
    EXPECT_TRUE(analytics->events().empty());

    Coins()->SetValue(300);
    Highlight("Tiger");
    shop->ToggleFavorite(true);
    EXPECT_TRUE(shop->_favoriteToggle->isOn());
    shop->Buy();
    EXPECT_FALSE(Skin("Tiger")->Favorite());
    EXPECT_EQ(Stored("Favorites"), "[]");
    // The toggle itself disappears, since a bought skin can no longer be marked.
    EXPECT_FALSE(shop->_favoriteToggle->entity().activeSelf());
}

// Highlighting changes the worn texture at once, but the choice changes only through Select.
// Closing therefore puts Zebra back after the Tiger preview, and keeps Lion once it was selected.
TEST_F(SkinShop, APreviewEndsWithTheWornSkinWhenClosing) {
    Open({{"Zebra", 0}, {"Tiger", 300}, {"Lion", 0}});
    Highlight("Tiger");
    EXPECT_EQ(Worn(), Skin("Tiger")->Texture());
    EXPECT_TRUE(shop->Slots()[1]->_highlight->activeSelf());
    shop->OnClose();
    EXPECT_EQ(Worn(), Skin("Zebra")->Texture());
    EXPECT_EQ(Stored("SavedSkin"), "Zebra");

    // Lion costs nothing and so is already bought, which is why it offers Select and not Buy.
    Highlight("Lion");
    EXPECT_TRUE(shop->_selectButton->activeSelf());
    shop->Select();
    shop->OnClose();
    EXPECT_EQ(Worn(), Skin("Lion")->Texture());
    EXPECT_EQ(Stored("SavedSkin"), "Lion");
}

// Lion is second in the list, so index 1 shows that the saved name was used and not the default
// first skin.
TEST_F(SkinShop, TheSavedSkinIsWornAgainAtTheNextStart) {
    Open({{"Zebra", 0}, {"Lion", 0}}, [](Prefs& prefs) { prefs.SetString("SavedSkin", "Lion"); });
    EXPECT_EQ(Worn(), Skin("Lion")->Texture());
    EXPECT_EQ(shop->IndexOfChoosed(), 1);
}

// A stored name of no skin, and a worn texture of no skin, both fall back to the first skin.
TEST_F(SkinShop, UnknownSavedSkinOrWornTextureFallsBackToTheFirstSkin) {
    Open({{"Zebra", 0}, {"Lion", 0}}, [](Prefs& prefs) { prefs.SetString("SavedSkin", "Ghost"); });
    EXPECT_EQ(shop->IndexOfChoosed(), 0);
    EXPECT_EQ(Worn(), Skin("Zebra")->Texture());
    EXPECT_EQ(log().Messages(LogLevel::Error).size(), 1u);

    // Starting from -1 proves that the call itself writes the index 0.
    int index = -1;
    SkinsDataCollection::Instance()->LoadSkins(index);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(log().Messages(LogLevel::Error).size(), 1u); // logged once

    // This texture belongs to no skin, so the shop cannot find its index from what is worn.
    SkinsDataCollection::Instance()->SetCurrentTexture(Resources::Load<Texture>("Textures/Other"));
    // Switching the shop off and on makes it look up the worn skin again without a new start of
    // the runtime.
    shop->entity().SetActive(false);
    shop->entity().SetActive(true);
    EXPECT_EQ(shop->IndexOfChoosed(), 0);
    // The unknown texture is a separate failure from the unknown name, so it logs an error of its
    // own.
    EXPECT_EQ(log().Messages(LogLevel::Error).size(), 2u);
    // Closing stores the skin fallen back to, so the name Ghost does not remain in the store.
    shop->OnClose();
    EXPECT_EQ(Stored("SavedSkin"), "Zebra");
}

} // namespace
