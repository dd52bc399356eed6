#pragma once

#include "GameCore/events/SceneEventFloat.h"
#include "engine/core/Component.h"
#include "engine/routines/Routine.h"
#include "progression/stats/StatType.h"

namespace QuestEngine {

/// Turns a stat's changes into differences: from the end of its first frame on, every new value of the
/// stat raises `_onValueChanged` with the change since the value seen last.
class OnStatValueChnaged : public Engine::Component {
public:
    /// Raises `_onValueChanged` with `value` minus the value seen last, then remembers the stat's value.
    void OnValueChanged(float value);

    Engine::Ref<StatType> _stat;
    float _currentValue = 0; ///< the value seen last (run-time)
    GameCore::SceneEventFloat _onValueChanged;

    static void Describe(Engine::TypeBuilder<OnStatValueChnaged>& t);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Routine Subscribe();

    Engine::Connection statChanged_;
};

} // namespace QuestEngine
