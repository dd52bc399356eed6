#pragma once

#include "GameCore/events/SceneEventFloat.h"
#include "engine/core/Component.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/Slider.h"
#include "progression/stats/StatType.h"

namespace QuestEngine {

/// Shows a stat on a slider (its fraction of the maximum) and a label ("45/100"). The stat's
/// `_onValueChanged` is wired to `OnValueCanged`; enabling the slider makes the stat announce itself.
class StatSlider : public Engine::Component {
public:
    /// Redraws the slider and the label from the stat, then raises `_onValueCanged` with `value`.
    void OnValueCanged(float value);

    Engine::Ref<StatType> _stat;
    Engine::Ref<Engine::Slider> _slider;
    Engine::Ref<Engine::RichLabel> _text;
    GameCore::SceneEventFloat _onValueCanged;

    static void Describe(Engine::TypeBuilder<StatSlider>& t);

protected:
    void OnEnable() override;
};

} // namespace QuestEngine
