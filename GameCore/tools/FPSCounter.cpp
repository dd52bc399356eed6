/*
 * Counts updates over fixed periods of unscaled time and writes the resulting rate to a label.
 */
#include "GameCore/tools/FPSCounter.h"

#include "engine/core/Time.h"
#include "engine/text/Format.h"

namespace GameCore::DebugUtils {

void FPSCounter::Start() {
    frames_ = 0;
    periodEnd_ = Engine::Time::unscaledTimeAsDouble() + MeasurePeriod;
}

void FPSCounter::Update() {
    // The frame that closes a period belongs to the next one.
    if (Engine::Time::unscaledTimeAsDouble() >= periodEnd_) {
        // With a period of 0.5 s, 30 counted frames give 60.
        const int fps = static_cast<int>(static_cast<float>(frames_) / MeasurePeriod);
        frames_ = 0;
        // Advancing from the old end, not from the current time, keeps late frames from shifting
        // all later periods.
        periodEnd_ += MeasurePeriod;
        if (Engine::Label* label = text.get()) label->SetText(Engine::Format("{0} FPS", fps));
    }
    ++frames_;
}

void FPSCounter::Describe(Engine::TypeBuilder<FPSCounter>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, text);
}

} // namespace GameCore::DebugUtils
