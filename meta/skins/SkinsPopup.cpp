/*
 * Runs the shop on two indexes into the collection: _indexOfSelected is the highlighted skin,
 * _indexOfChoosed the worn one. A tap moves the first and puts that skin's texture on the player's
 * material as a preview; Select copies it to the second, and a completed Buy ends in Select.
 * OnClose puts the worn texture back and saves its name. The slots are made in the collection's
 * order, so one index serves both lists. Tapping, wearing and buying finish with ValidateButtons
 * and RefreshView, which bring the screen up to date.
 */
#include "meta/skins/SkinsPopup.h"

#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/services/Analytics.h"
#include "engine/services/ServiceRegistry.h"

namespace QuestEngine {

SkinData* SkinsPopup::SelectedSkin() const {
    SkinsDataCollection* collection = Collection();
    return collection ? collection->SkinAt(_indexOfSelected) : nullptr;
}

SkinScrollSlot* SkinsPopup::SelectedSlot() const {
    return SlotAt(_indexOfSelected);
}

SkinData* SkinsPopup::ChoosedSkin() const {
    SkinsDataCollection* collection = Collection();
    return collection ? collection->SkinAt(_indexOfChoosed) : nullptr;
}

SkinScrollSlot* SkinsPopup::ChosedSlot() const {
    return SlotAt(_indexOfChoosed);
}

SkinScrollSlot* SkinsPopup::SlotAt(int index) const {
    if (index < 0 || index >= static_cast<int>(_slots.size())) return nullptr;
    return _slots[static_cast<size_t>(index)].get();
}

void SkinsPopup::Awake() {
    SkinsDataCollection* collection = Collection();
    if (!collection) return;
    // LoadSkins dresses the player first, because the next line derives the worn index from the
    // material. If two skins share a texture, the earlier one counts as worn.
    collection->LoadSkins(_indexOfChoosed);
    SelectCurrent(collection->CurrentTexture());
    _indexOfSelected = _indexOfChoosed;

    SkinScrollSlot* slotTemplate = _slotTemplate.get();
    if (!slotTemplate) {
        Engine::Log::Error("SkinsPopup " + name() + ": no _slotTemplate, the shop shows no skins", this);
        return;
    }
    Engine::Entity* holder = _slotsHolder ? &_slotsHolder->entity() : &entity();
    const auto& skins = collection->Skins();
    for (size_t i = 0; i < skins.size(); ++i) {
        SkinScrollSlot* slot = Engine::Instantiate(*slotTemplate, holder);
        // A slot that comes out inactive, as from a hidden template, is switched on.
        if (!slot->entity().activeSelf()) slot->entity().SetActive(true);
        slot->Init(skins[i].get());
        // Each slot reports its taps to this shop; a second, authored wiring would only repeat an
        // idempotent highlight.
        slot->_onHigthligth.AddListener([shop = Engine::Ref<SkinsPopup>(this)](SkinData* skin) {
            // The listener holds a Ref instead of a bare pointer, and a tap does nothing once it
            // no longer yields the shop.
            if (SkinsPopup* popup = shop.get()) popup->OnSkinHighligthed(skin);
        });
        const int position = static_cast<int>(i);
        slot->UpdateView(position == _indexOfChoosed, position == _indexOfSelected);
        _slots.emplace_back(slot);
    }
}

void SkinsPopup::OnEnable() {
    SkinsDataCollection* collection = Collection();
    if (!collection) return;
    // The material may have changed since Awake or the last opening, so the worn index is taken
    // from it again, and an earlier highlight is dropped.
    SelectCurrent(collection->CurrentTexture());
    _indexOfSelected = _indexOfChoosed;
    ValidateButtons(ChoosedSkin());
    RefreshView();
}

// Both indexes have to be up to date before this call. An unbought skin shows only the buy button,
// a bought one that is not worn only the select button, and a bought one that is worn neither.
void SkinsPopup::ValidateButtons(SkinData* skin) {
    const bool bougth = skin && skin->Bougth();
    if (Engine::Entity* buy = _buyButton.get()) buy->SetActive(skin && !bougth);
    if (Engine::Entity* select = _selectButton.get())
        select->SetActive(bougth && _indexOfSelected != _indexOfChoosed);
}

void SkinsPopup::RefreshView() {
    for (size_t i = 0; i < _slots.size(); ++i)
        if (SkinScrollSlot* slot = _slots[i].get())
            slot->UpdateView(static_cast<int>(i) == _indexOfChoosed, static_cast<int>(i) == _indexOfSelected);
    SkinData* highlighted = SelectedSkin();
    const bool open = highlighted && !highlighted->Bougth();
    if (Engine::Toggle* toggle = _favoriteToggle.get()) {
        toggle->entity().SetActive(open);
        // Set without notifying, so that a refresh does not come back as a favourite change.
        toggle->SetIsOnWithoutNotify(open && highlighted->Favorite());
    }
}

void SkinsPopup::OnSkinHighligthed(SkinData* skin) {
    SkinsDataCollection* collection = Collection();
    if (!collection || !skin) return;
    const int index = collection->IndexOf(skin->Name());
    if (index < 0) {
        Engine::Log::Error("SkinsPopup " + name() + ": the skin " + skin->Name() + " is not in the shop",
                           this);
        return;
    }
    // The index moves first, since ValidateButtons compares it with the worn one and RefreshView
    // reads it. _indexOfChoosed stays put, which lets ReturnChosedSkin undo the preview.
    _indexOfSelected = index;
    ValidateButtons(skin);
    collection->SetCurrentTexture(skin->Texture());
    RefreshView();
}

// The material is left alone because the highlight has already put this texture on it.
// SelectCurrent finds the index again from the texture, which gives the first skin where several
// share one.
void SkinsPopup::Select() {
    _indexOfChoosed = _indexOfSelected;
    SkinData* worn = ChoosedSkin();
    SelectCurrent(worn ? worn->Texture() : nullptr);
    ValidateButtons(ChoosedSkin());
    RefreshView();
}

void SkinsPopup::Buy() {
    SkinData* skin = SelectedSkin();
    GameCore::IntVariable* money = _money.get();
    if (!skin) return;
    if (!money) {
        Engine::Log::Error("SkinsPopup " + name() + ": no _money variable to pay with", this);
        return;
    }
    // A bought skin is never paid for twice, whatever calls Buy.
    if (skin->Bougth()) return;
    const int coins = money->value();
    // Widened so that the subtraction cannot overflow an int. With 250 coins, a price of 300 gives
    // -50 and stops here; a price of 250 gives 0 and passes, leaving no coins.
    if (static_cast<long long>(coins) - skin->Price() < 0) return;

    skin->SetBougth(true);
    skin->SetFavorite(false);
    skin->Save();
    Engine::Services::Analytics().ReportEvent("On Skin Buyed", {{"Name", skin->Name()}});
    money->SetValue(coins - skin->Price());
    // A bought skin can no longer be a favourite, so it leaves the list as well as losing its
    // flag.
    if (FavoriteSkinsCollection* favorites = _favorites.get()) favorites->Remove(skin);
    if (SkinScrollSlot* slot = SelectedSlot()) slot->UpdateView(true, true);
    // Wears the bought skin, as _indexOfSelected still names it, and redraws the slots and
    // buttons.
    Select();
}

void SkinsPopup::ToggleFavorite(bool value) {
    SkinData* skin = SelectedSkin();
    if (!skin || skin->Bougth()) return;
    skin->SetFavorite(value);
    if (FavoriteSkinsCollection* favorites = _favorites.get()) {
        if (value)
            favorites->Add(skin);
        else
            favorites->Remove(skin);
    }
    Engine::Services::Analytics().ReportEvent(std::string(value ? "Set" : "Unset") + " Favorite Skin",
                                              {{"Name", skin->Name()}});
    skin->Save();
    RefreshView();
}

void SkinsPopup::OnClose() {
    ReturnChosedSkin();
    SkinsDataCollection* collection = Collection();
    if (SkinData* worn = ChoosedSkin(); worn && collection) collection->SetSavedSkin(worn->Name());
    FavoriteSkinsCollection* favorites = _favorites.get();
    // An empty list is skipped, as it has no last favourite to save; the event then stays silent
    // too.
    if (favorites && favorites->SkinIsDontSaved() && !favorites->SkinNames().empty()) {
        favorites->SaveLast();
        _onLastFavoitesSaved.Invoke();
    }
}

void SkinsPopup::ReturnChosedSkin() {
    SkinsDataCollection* collection = Collection();
    if (SkinData* worn = ChoosedSkin(); worn && collection) collection->SetCurrentTexture(worn->Texture());
}

void SkinsPopup::SelectCurrent(Engine::Texture* texture) {
    SkinsDataCollection* collection = Collection();
    if (!collection) return;
    _indexOfChoosed = collection->IndexOf(texture);
    // An empty list leaves the index at -1 without an error, and ChoosedSkin then gives null.
    if (_indexOfChoosed >= 0 || collection->Skins().empty()) return;
    if (!reportedUnknownTexture_)
        Engine::Log::Error("SkinsPopup " + name() + ": the player wears " +
                               (texture ? texture->name() : std::string("no texture")) +
                               ", which is no skin of the shop; the first skin counts as worn",
                           this);
    reportedUnknownTexture_ = true;
    _indexOfChoosed = 0;
}

void SkinsPopup::ResetDefault() {
    SkinsDataCollection* collection = Collection();
    SkinData* first = collection ? collection->SkinAt(0) : nullptr;
    SelectCurrent(first ? first->Texture() : nullptr);
    // Both indexes go to the first position whatever SelectCurrent found. The material is not
    // touched here; the collection's own ResetDefault sets its texture.
    _indexOfChoosed = 0;
    _indexOfSelected = 0;
}

void SkinsPopup::Describe(Engine::TypeBuilder<SkinsPopup>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, _slotTemplate);
    ENGINE_FIELD(t, _slotsHolder);
    ENGINE_FIELD(t, _buyButton);
    ENGINE_FIELD(t, _selectButton);
    ENGINE_FIELD(t, _favoriteToggle);
    ENGINE_FIELD(t, _favorites);
    ENGINE_FIELD(t, _money);
    ENGINE_FIELD(t, _onLastFavoitesSaved);
    t.Operation<SkinData*>("OnSkinHighligthed", &SkinsPopup::OnSkinHighligthed);
    t.Operation("Select", &SkinsPopup::Select);
    t.Operation("Buy", &SkinsPopup::Buy);
    t.Operation<bool>("ToggleFavorite", &SkinsPopup::ToggleFavorite);
    t.Operation("OnClose", &SkinsPopup::OnClose);
    t.Operation("ReturnChosedSkin", &SkinsPopup::ReturnChosedSkin);
    t.Operation<Engine::Texture*>("SelectCurrent", &SkinsPopup::SelectCurrent);
    t.Operation("ResetDefault", &SkinsPopup::ResetDefault);
}

} // namespace QuestEngine
