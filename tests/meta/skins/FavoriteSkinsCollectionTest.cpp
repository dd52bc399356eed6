/*
 * Checks how skin flags and the favourites list are read from and written to the store when no
 * shop has been opened. The tests put text into the prefs, then use the skin assets directly, so
 * the first read or change has to load what is stored. Saves are counted by the lines they log.
 */
#include "meta/skins/FavoriteSkinsCollection.h"

#include "RuntimeFixture.h"
#include "SkinsWorld.h"
#include "engine/runtime/Content.h"
#include "meta/skins/SkinData.h"
#include "meta/skins/SkinsDataCollection.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace QuestEngine;

namespace {

// Skin content without a shop: what other readers (the calendar) see.
class SkinStore : public Testing::RuntimeFixture {
protected:
    void SetUp() override {
        MetaTests::WriteSkins(dir, {{"Zebra", 0}, {"A", 100}, {"B", 200}});
        dir.Write("project.json", R"({"scenes": []})");
        StartRuntime(dir.path().string());
    }
    static SkinData* Skin(const std::string& name) { return Resources::Load<SkinData>("Data/Skins/" + name); }
    static FavoriteSkinsCollection* Favorites() {
        return Resources::Load<FavoriteSkinsCollection>("Data/Favorites");
    }
    std::string Stored(const std::string& key) { return runtime().prefs().GetString(key, "(absent)"); }
    // Counts the log messages a save starts with, which also reveals a save that left the stored
    // text unchanged.
    size_t SavesLogged() const {
        size_t saves = 0;
        for (const std::string& message : log_.Messages())
            if (message.starts_with("json : \n")) ++saves;
        return saves;
    }

    Testing::TempDir dir;
};

// Add has to load the stored list before it changes it; otherwise saving would leave only B and
// lose A.
TEST_F(SkinStore, AFavouriteAddedBeforeAnyLoadExtendsTheStoredList) {
    runtime().prefs().SetString("Favorites", R"(["A"])");
    Favorites()->Add(Skin("B"));
    EXPECT_EQ(Stored("Favorites"), R"(["A","B"])");
    EXPECT_EQ(Favorites()->Last(), "B");
}

TEST_F(SkinStore, AddingTwiceKeepsOneEntryAndSavesEachTime) {
    Favorites()->Add(Skin("A"));
    Favorites()->Add(Skin("A"));
    EXPECT_EQ(Favorites()->SkinNames(), std::vector<std::string>{"A"});
    EXPECT_EQ(SavesLogged(), 2u);
    Favorites()->Remove(Skin("B")); // not listed: saved anyway
    EXPECT_EQ(SavesLogged(), 3u);
    EXPECT_EQ(Stored("Favorites"), R"(["A"])");
}

// The broken list and the broken record each log one error and fall back to empty or false.
TEST_F(SkinStore, BadStoredListsAndRecordsAreReportedAndLoseNothingElse) {
    runtime().prefs().SetString("Favorites", "not json");
    runtime().prefs().SetString("A", "{broken");
    EXPECT_TRUE(Favorites()->SkinNames().empty());
    EXPECT_FALSE(Skin("A")->Bougth());
    EXPECT_EQ(Stored("A"), "{broken"); // kept until the skin is saved again
    EXPECT_EQ(log().Messages(LogLevel::Error).size(), 2u);
}

TEST_F(SkinStore, StoredFlagsAreSeenBeforeTheShopExists) {
    runtime().prefs().SetString("A", R"({"Bougth":true})");
    runtime().prefs().SetString("B", R"({"Favorite":false,"Bougth":true})");
    // True also needs Zebra, which has no record here and counts as bought because it is free.
    EXPECT_TRUE(SkinsDataCollection::Instance()->IsAllBougthed());
    EXPECT_FALSE(Skin("A")->Favorite());                               // a missing member reads as false
    EXPECT_EQ(Stored("Zebra"), R"({"Bougth":true,"Favorite":false})"); // the free skin's first read stored it
}

TEST_F(SkinStore, ResetAndSortAreInMemoryOnlyWhereTheyShouldBe) {
    SkinsDataCollection& skins = *SkinsDataCollection::Instance();
    // The order is now B, A, Zebra. The expected result follows the prices 0, 100, 200 and not the
    // names.
    std::swap(skins._skins[0], skins._skins[2]);
    skins.SortSkins();
    EXPECT_EQ(skins.SkinAt(0)->Name(), "Zebra");
    EXPECT_EQ(skins.SkinAt(2)->Name(), "B");

    Skin("A")->SetBougth(true);
    Skin("A")->Save();
    // The reset clears the flags in memory only; A's stored record still says bought.
    skins.ResetDefault();
    EXPECT_FALSE(Skin("A")->Bougth());
    EXPECT_EQ(Stored("A"), R"({"Bougth":true,"Favorite":false})");
    EXPECT_EQ(skins.CurrentTexture(), Skin("Zebra")->Texture());
}

} // namespace
