#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "meta/daily/DailyRewardDataCollection.h"
#include "meta/daily/IRewardSlot.h"
#include "meta/daily/Status.h"

namespace QuestEngine {

/// One ordinary day of the calendar: its look, "day N", the amount, a checkmark on days done, the
/// reward's icon (made once) and, on today's unclaimed day, a pulse. Each `Init` and disabling the slot
/// end the previous pulse (completed, so the slot returns to its size), so pulses never pile up.
class DayRewardSlot : public Engine::Component, public IRewardSlot {
public:
    void Init(int day, IRewardStatus* status, bool isActiveToday) override;

    [[nodiscard]] DailyRewardDataCollection* Collection() const {
        return DailyRewardDataCollection::Instance();
    }
    /// The running pulse (inactive when there is none).
    [[nodiscard]] const Engine::Tween& PulseTween() const { return _tween; }

    Engine::Ref<Engine::Image> _background;
    Status _status; ///< the last look given
    Engine::Ref<Engine::Label> _day;
    Engine::Ref<Engine::Label> _count;
    Engine::Ref<Engine::Entity> _checkmark;
    Engine::Ref<Engine::Transform> _iconHolder;
    Engine::Ref<Engine::Entity> _iconReward; ///< the icon made from the entry's template

    static void Describe(Engine::TypeBuilder<DayRewardSlot>& t);

protected:
    void OnDisable() override;

private:
    Engine::Tween _tween;
};

} // namespace QuestEngine
