/*
 * Shows the week's skin prize and hands it out. Awake, Init and ClaimReward each resolve the
 * reserved name first, a step that may itself rewrite the stored reservation and shorten the
 * favourites. The first two then pick model or picture and dress the model; ClaimReward gives the
 * reserved skin, or a random unbought one, and reserves a successor. Reservation and favourites
 * live in FavoriteSkinsCollection, not in this component, and without that collection the claim
 * falls back to the random choice.
 */
#include "meta/daily/DailyRewardWeekPrize.h"

#include "engine/log/Log.h"
#include "engine/media/Shader.h"
#include "engine/random/Random.h"
#include "engine/runtime/Content.h"
#include "engine/text/Format.h"

#include <vector>

namespace QuestEngine {

namespace {
// A skin that can still be given: it exists and is not bought.
SkinData* GrantableSkin(const std::string& skinName) {
    SkinData* skin = SkinsDataCollection::LoadSkin(skinName);
    return skin && !skin->Bougth() ? skin : nullptr;
}
} // namespace

DailyRewardWeekPrize::DailyRewardWeekPrize() : textureNameID(Engine::Shader::PropertyToID("_MainTex")) {}

void DailyRewardWeekPrize::Awake() {
    // Must come before DressModel, which reads the stored name unchecked.
    const bool reserved = !SavedLastFavoriteSkin().empty();
    ShowModel(reserved);
    DressModel();
}

// Reading has side effects: a stale reservation is cleared, unusable favourites are removed and
// saved, and a new reservation may be stored.
std::string DailyRewardWeekPrize::SavedLastFavoriteSkin() {
    FavoriteSkinsCollection* favorites = _favoriteSkinsCollection.get();
    if (!favorites) return {};
    std::string saved = favorites->SavedLastFavoriteSkin();
    if (!saved.empty() && !GrantableSkin(saved)) {
        Engine::Log::Warning("DailyRewardWeekPrize: the reserved prize \"" + saved +
                                 "\" is no skin or already bought; the next favourite takes its place",
                             this);
        // Cleared in the store before the search, so that the stale name does not survive when no
        // favourite can replace it.
        favorites->SetSavedLastFavoriteSkin("");
        saved.clear();
    }
    if (!saved.empty()) return saved;
    // The last favourite that can still be given becomes the reserved one; favourites naming no skin or
    // a bought one are dropped from the list on the way.
    for (std::string last = favorites->Last(); !last.empty(); last = favorites->Last()) {
        if (GrantableSkin(last)) {
            favorites->SetSavedLastFavoriteSkin(last);
            return last;
        }
        Engine::Log::Warning("DailyRewardWeekPrize: the favourite \"" + last +
                                 "\" is no skin or already bought; dropped from the favourites",
                             this);
        favorites->RemoveName(last);
    }
    return {};
}

void DailyRewardWeekPrize::SetSavedLastFavoriteSkin(const std::string& skinName) {
    if (FavoriteSkinsCollection* favorites = _favoriteSkinsCollection.get())
        favorites->SetSavedLastFavoriteSkin(skinName);
}

void DailyRewardWeekPrize::Init(int day, IRewardStatus*, bool isActiveToday) {
    Engine::Log::Info(Engine::Format("isActiveToday : {0}", isActiveToday), this);
    DailyRewardDataCollection* collection = Collection();
    if (!collection) return;
    const int daysPassed = collection->DaysPassed();
    // The window holds seven consecutive days, so just one of the slots 7, 14, 21 and 28 can pass
    // at a time: with 6 days passed it is 7 to 13, with 7 it is 8 to 14. Slots outside it keep the
    // label and model they had.
    if (day < daysPassed + 1 || day > daysPassed + 7) return;
    if (Engine::Label* label = _dayText.get()) label->SetText(Engine::Format("DAY {0}", day));
    const bool reserved = !SavedLastFavoriteSkin().empty();
    // A reserved skin is shown ahead of its day; without one the model appears only when the slot
    // is active. Once all skins are bought, the picture stays.
    ShowModel((reserved || isActiveToday) && !collection->IsAllBougthed());
    DressModel();
}

void DailyRewardWeekPrize::ClaimReward() {
    Engine::Log::Info("--- Claim Skin Reward ---- ", this);
    // Resolved once and kept as a copy, because Claim changes the favourites and the reservation
    // is replaced at the end.
    const std::string skinName = SavedLastFavoriteSkin();
    Engine::Log::Info("skinName : " + skinName, this);
    if (skinName.empty()) {
        std::vector<SkinData*> all = Engine::Resources::LoadAll<SkinData>(kSkinsFolder);
        std::string list = Engine::Format("{0} items SkinData\n------\n", all.size());
        for (SkinData* skin : all)
            list += skin->Name() + "\n";
        Engine::Log::Info(list, this);
        std::vector<SkinData*> left;
        for (SkinData* skin : all)
            if (!skin->Bougth()) left.push_back(skin);
        // Emptiness is tested first, since a random index needs at least one candidate; with none,
        // the event is raised and no skin changes.
        if (left.empty())
            _onNoMoreSkinsAvailable.Invoke();
        else
            Claim(*left[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(left.size())))]);
    } else if (SkinData* skin = SkinsDataCollection::LoadSkin(skinName)) {
        Claim(*skin);
    }
    FavoriteSkinsCollection* favorites = _favoriteSkinsCollection.get();
    // Runs after Claim has taken the skin off the list; done earlier, it could reserve the skin
    // just given. The name is stored unchecked, as SavedLastFavoriteSkin tests it at the next
    // read.
    SetSavedLastFavoriteSkin(favorites ? favorites->Last() : std::string());
}

// Does not test whether the skin is already bought; ClaimReward picks one that is not. The
// purchase is saved before the material is looked up, so a missing material costs only the
// wearing, not the prize.
void DailyRewardWeekPrize::Claim(SkinData& skin) {
    skin.SetBougth(true);
    skin.SetFavorite(false);
    skin.Save();
    if (FavoriteSkinsCollection* favorites = _favoriteSkinsCollection.get()) favorites->Remove(&skin);
    if (Engine::Material* material = _playerSkinMaterial.get())
        material->SetTexture(textureNameID, skin.Texture());
    else
        Engine::Log::Error("DailyRewardWeekPrize: no _playerSkinMaterial to wear the prize " + skin.Name(),
                           this);
}

// The two entities are switched in opposition, so model and picture do not show together when both
// are set.
void DailyRewardWeekPrize::ShowModel(bool model) {
    if (Engine::Entity* horse = _skinHorse.get()) horse->SetActive(model);
    if (Engine::Entity* picture = _prize.get()) picture->SetActive(!model);
}

// Touches only the preview's material, not the one the player wears. If the skin does not load,
// the previous texture stays.
void DailyRewardWeekPrize::DressModel() {
    FavoriteSkinsCollection* favorites = _favoriteSkinsCollection.get();
    Engine::Material* material = _prizeSkinMaterial.get();
    if (!favorites || !material) return;
    // Reads the stored name as it is: SavedLastFavoriteSkin() just checked it.
    if (SkinData* skin = SkinsDataCollection::LoadSkin(favorites->SavedLastFavoriteSkin()))
        material->SetTexture(textureNameID, skin->Texture());
}

void DailyRewardWeekPrize::Describe(Engine::TypeBuilder<DailyRewardWeekPrize>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, _dayText);
    ENGINE_FIELD(t, _favoriteSkinsCollection);
    ENGINE_FIELD(t, _skinHorse);
    ENGINE_FIELD(t, _prize);
    ENGINE_FIELD(t, _prizeSkinMaterial);
    ENGINE_FIELD(t, _playerSkinMaterial);
    ENGINE_FIELD(t, _onNoMoreSkinsAvailable);
    t.Operation("ClaimReward", &DailyRewardWeekPrize::ClaimReward);
}

} // namespace QuestEngine
