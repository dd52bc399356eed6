#pragma once

#include "GameCore/events/SceneEventVoid.h"
#include "GameCore/variables/IResetable.h"
#include "GameCore/variables/IntVariable.h"
#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Toggle.h"
#include "meta/skins/FavoriteSkinsCollection.h"
#include "meta/skins/SkinScrollSlot.h"
#include "meta/skins/SkinsDataCollection.h"

#include <vector>

namespace QuestEngine {

/// The skin shop: one slot per skin; tapping a slot previews the skin on the animal, the buy button
/// buys it with coins (and wears it), the wear button wears a bought one, the favourite switch marks an
/// unbought one. Closing returns the animal to the worn skin, stores it ("SavedSkin") and, while no
/// favourite is reserved, reserves the last favourite as the next week prize.
///
/// Created (Awake): the skins' records are loaded, the animal dresses in the saved skin, the slots are
/// made. Enabled: the worn skin is the one the player's material carries now.
class SkinsPopup : public Engine::Component, public GameCore::IResetable {
public:
    /// A slot was tapped: highlight and preview its skin.
    void OnSkinHighligthed(SkinData* skin);
    /// Wears the highlighted skin (stored on closing).
    void Select();
    /// Buys the highlighted skin when it is not bought and the coins suffice, then wears it.
    void Buy();
    /// Marks or unmarks the highlighted skin as favourite (only while it is not bought).
    void ToggleFavorite(bool value);
    /// Ends the preview, stores the worn skin and reserves the last favourite when none is reserved.
    void OnClose();
    /// Dresses the animal in the worn skin.
    void ReturnChosedSkin();
    /// Makes the skin of `texture` the worn one; a texture of no skin falls back to the first skin
    /// (logged once per shop).
    void SelectCurrent(Engine::Texture* texture);
    /// Wears the first skin, highlighted.
    void ResetDefault() override;

    [[nodiscard]] SkinsDataCollection* Collection() const { return SkinsDataCollection::Instance(); }
    /// The highlighted (previewed) skin and its slot; null when there is none.
    [[nodiscard]] SkinData* SelectedSkin() const;
    [[nodiscard]] SkinScrollSlot* SelectedSlot() const;
    /// The worn skin and its slot; null when there is none.
    [[nodiscard]] SkinData* ChoosedSkin() const;
    [[nodiscard]] SkinScrollSlot* ChosedSlot() const;
    [[nodiscard]] int IndexOfSelected() const { return _indexOfSelected; }
    [[nodiscard]] int IndexOfChoosed() const { return _indexOfChoosed; }
    [[nodiscard]] const std::vector<Engine::Ref<SkinScrollSlot>>& Slots() const { return _slots; }

    Engine::Ref<SkinScrollSlot> _slotTemplate;
    Engine::Ref<Engine::Transform> _slotsHolder;
    Engine::Ref<Engine::Entity> _buyButton;
    Engine::Ref<Engine::Entity> _selectButton;
    Engine::Ref<Engine::Toggle> _favoriteToggle;
    Engine::Ref<FavoriteSkinsCollection> _favorites;
    Engine::Ref<GameCore::IntVariable> _money;
    GameCore::SceneEventVoid _onLastFavoitesSaved;

    static void Describe(Engine::TypeBuilder<SkinsPopup>& t);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    [[nodiscard]] SkinScrollSlot* SlotAt(int index) const;
    void ValidateButtons(SkinData* skin);
    void RefreshView();

    std::vector<Engine::Ref<SkinScrollSlot>> _slots;
    int _indexOfSelected = 0;
    int _indexOfChoosed = 0;
    bool reportedUnknownTexture_ = false;
};

} // namespace QuestEngine
