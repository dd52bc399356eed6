/*
 * Reports a stat's changes as differences against `_currentValue`. `Start` launches a routine that
 * takes the first baseline and connects; `OnDestroy` ends the connection.
 */
#include "progression/stats/OnStatValueChnaged.h"

#include "engine/log/Log.h"

namespace QuestEngine {

void OnStatValueChnaged::Start() {
    if (!_stat) {
        Engine::Log::Error("OnStatValueChnaged: _stat is not set; no change is reported. Assign a stat.",
                           this);
        return;
    }
    StartRoutine(Subscribe());
}

// Waits for the end of the first frame so that the values set while the scene starts are not reported.
Engine::Routine OnStatValueChnaged::Subscribe() {
    co_await Engine::EndOfFrame();
    StatType* stat = _stat.get();
    // Looked up again, as the stat may have gone during the wait.
    if (!stat) co_return;
    // The baseline comes before the connection, so the first report has a value to subtract: 80
    // falling to 65 gives -15.
    _currentValue = stat->Current_value();
    statChanged_ = stat->OnValueChanged().Connect(this, &OnStatValueChnaged::OnValueChanged);
}

void OnStatValueChnaged::OnValueChanged(float value) {
    _onValueChanged.Invoke(value - _currentValue);
    // Read from the stat and not copied from `value`, as this method can also be called directly
    // with another number.
    if (StatType* stat = _stat.get()) _currentValue = stat->Current_value();
}

void OnStatValueChnaged::OnDestroy() {
    statChanged_.Reset();
}

void OnStatValueChnaged::Describe(Engine::TypeBuilder<OnStatValueChnaged>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, _stat);
    ENGINE_FIELD(t, _onValueChanged);
    t.Operation("OnValueChanged", &OnStatValueChnaged::OnValueChanged);
}

} // namespace QuestEngine
