/*
 * Links a trader to its button: the trader is stored first, and `Show` and `Trade` then work on
 * that stored one.
 */
#include "progression/loot/TradeButton.h"

#include "engine/core/Entity.h"

namespace QuestEngine {

void TradeButton::OnTradeGetInfo(TraderInfo* info) {
    _info = info;
    if (info) {
        if (Engine::Image* from = _fromImage.get()) from->SetSprite(info->FromIcon());
        if (Engine::Image* to = _toImage.get()) to->SetSprite(info->ToIcon());
    }
    // With a null `info`, `Show` finds no trader, so the old icons and the visibility stay as they
    // were.
    Show(true);
}

void TradeButton::Show(bool activate) {
    TraderInfo* info = _info.get();
    if (info && info->CanTrade()) entity().SetActive(activate);
}

void TradeButton::Trade() {
    if (TraderInfo* info = _info.get()) info->Trade();
    // Hidden directly, because `Show(false)` does nothing once the trader can no longer trade.
    entity().SetActive(false);
}

void TradeButton::Describe(Engine::TypeBuilder<TradeButton>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, _fromImage);
    ENGINE_FIELD(t, _toImage);
    ENGINE_FIELD(t, _info);
    t.Operation<TraderInfo*>("OnTradeGetInfo", &TradeButton::OnTradeGetInfo);
    t.Operation<bool>("Show", &TradeButton::Show);
    t.Operation("Trade", &TradeButton::Trade);
}

} // namespace QuestEngine
