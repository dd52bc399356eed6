#pragma once

#include "GameCore/events/SceneEventVoid.h"
#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/media/Material.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Label.h"
#include "meta/daily/DailyRewardDataCollection.h"
#include "meta/daily/IRewardSlot.h"
#include "meta/skins/FavoriteSkinsCollection.h"

#include <string>

namespace QuestEngine {

/// The week-prize slot of the calendar: the skin handed out on day 7 of each week. The prize is the
/// reserved favourite ("SavedLastFavoriteSkin"), shown on a model of the animal; without one, a random
/// skin not yet bought, shown as a generic picture.
///
/// The reserved name is checked whenever it is read: a name of no skin, or of a skin already bought,
/// is cleared (logged) and the next favourite that can still be given takes its place, so a prize is
/// never given twice and never names a missing skin.
class DailyRewardWeekPrize : public Engine::Component, public IRewardSlot {
public:
    static constexpr const char* kSkinsFolder = "Data/Skins";

    DailyRewardWeekPrize();

    /// Acts only for the prize position of the coming seven days: "DAY N" and the model or picture.
    void Init(int day, IRewardStatus* status, bool isActiveToday) override;
    /// Gives the week's skin: bought, worn at once, out of the favourites; the next favourite becomes
    /// the reserved prize. With every skin bought, raises `_onNoMoreSkinsAvailable` instead.
    void ClaimReward();

    /// The reserved prize, checked as described above (empty when none).
    [[nodiscard]] std::string SavedLastFavoriteSkin();
    void SetSavedLastFavoriteSkin(const std::string& skinName);
    /// No prize is reserved.
    [[nodiscard]] bool SkinIsDontSaved() { return SavedLastFavoriteSkin().empty(); }
    [[nodiscard]] DailyRewardDataCollection* Collection() const {
        return DailyRewardDataCollection::Instance();
    }

    Engine::Ref<Engine::Label> _dayText;
    Engine::Ref<FavoriteSkinsCollection> _favoriteSkinsCollection;
    int textureNameID = 0; ///< the id of "_MainTex", taken at construction
    Engine::Ref<Engine::Entity> _skinHorse;
    Engine::Ref<Engine::Entity> _prize;
    Engine::Ref<Engine::Material> _prizeSkinMaterial;
    Engine::Ref<Engine::Material> _playerSkinMaterial;
    GameCore::SceneEventVoid _onNoMoreSkinsAvailable;

    static void Describe(Engine::TypeBuilder<DailyRewardWeekPrize>& t);

protected:
    void Awake() override;

private:
    void ShowModel(bool model);
    void DressModel();
    void Claim(SkinData& skin);
};

} // namespace QuestEngine
