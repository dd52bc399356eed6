#pragma once

#include "engine/core/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "progression/loot/TraderInfo.h"

namespace QuestEngine {

/// The trade button shown near a trader: the icons of both sides, and the trade on press.
class TradeButton : public Engine::Component {
public:
    /// Takes the trader, shows its two icons and then `Show(true)`.
    void OnTradeGetInfo(TraderInfo* info);
    /// Sets the button's entity active or inactive, only while a trader is set and can trade now;
    /// otherwise nothing changes.
    void Show(bool activate);
    /// Trades with the set trader, if any, then hides the button.
    void Trade();

    Engine::Ref<Engine::Image> _fromImage;
    Engine::Ref<Engine::Image> _toImage;
    Engine::Ref<TraderInfo> _info;

    static void Describe(Engine::TypeBuilder<TradeButton>& t);
};

} // namespace QuestEngine
