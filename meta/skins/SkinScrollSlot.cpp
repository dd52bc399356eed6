/*
 * Draws one skin's state into the widgets of a shop row and reports taps. Init only stores the
 * skin; UpdateView copies its state to the widgets and has to be called again after a change.
 * HigthLigth passes the skin to the listeners and leaves the highlight itself to them.
 */
#include "meta/skins/SkinScrollSlot.h"

#include "engine/text/Format.h"

namespace QuestEngine {

void SkinScrollSlot::Init(SkinData* skin) {
    _data = skin;
}

void SkinScrollSlot::UpdateView(bool selected, bool highlighted) {
    SkinData* skin = _data.get();
    const bool bougth = skin && skin->Bougth();
    // Switches are set without notifying: the view follows the shop, it does not drive it.
    if (Engine::Toggle* enabled = _enabled.get()) enabled->SetIsOnWithoutNotify(selected);
    if (Engine::Toggle* favorite = _favorite.get())
        favorite->SetIsOnWithoutNotify(skin && skin->Favorite() && !bougth);
    if (Engine::Entity* highlight = _highlight.get()) highlight->SetActive(highlighted);
    // Without a skin the switches and the highlight are already up to date, while the name and
    // price keep their last text.
    if (!skin) return;
    if (Engine::Label* label = _name.get()) label->SetText(skin->Name());
    if (Engine::RichLabel* price = _price.get()) {
        price->entity().SetActive(!bougth);
        price->SetText("<sprite name=coin>" + Engine::Format("{0}", skin->Price()));
    }
}

void SkinScrollSlot::HigthLigth() {
    _onHigthligth.Invoke(_data.get());
}

void SkinScrollSlot::Describe(Engine::TypeBuilder<SkinScrollSlot>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, _data);
    ENGINE_FIELD(t, _name);
    ENGINE_FIELD(t, _price);
    ENGINE_FIELD(t, _enabled);
    ENGINE_FIELD(t, _favorite);
    ENGINE_FIELD(t, _highlight);
    ENGINE_FIELD(t, _onHigthligth);
    t.Operation<SkinData*>("Init", &SkinScrollSlot::Init);
    t.Operation("HigthLigth", &SkinScrollSlot::HigthLigth);
}

} // namespace QuestEngine
