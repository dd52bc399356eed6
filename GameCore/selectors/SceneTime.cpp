/*
 * Forwards to the engine's static clock and keeps no state, so a time scale set through one
 * instance shows in the others.
 */
#include "GameCore/selectors/SceneTime.h"

#include "engine/core/Time.h"

namespace GameCore {

float SceneTime::_Time() const {
    return Engine::Time::time();
}

float SceneTime::TimeScale() const {
    return Engine::Time::timeScale();
}

void SceneTime::SetTimeScale(float scale) {
    Engine::Time::SetTimeScale(scale);
}

float SceneTime::deltaTime() const {
    return Engine::Time::deltaTime();
}

void SceneTime::Describe(Engine::TypeBuilder<SceneTime>& t) {
    t.Base<Engine::Asset>();
    // Only the setter is registered here, not the clock readings.
    t.Property("TimeScale", &SceneTime::SetTimeScale);
}

} // namespace GameCore
