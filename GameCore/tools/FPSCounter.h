#pragma once

#include "engine/core/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Label.h"

namespace GameCore::DebugUtils {

/// Shows the frame rate in a label as "{0} FPS", counted over periods of 0.5 s of real time.
class FPSCounter final : public Engine::Component {
public:
    static constexpr float MeasurePeriod = 0.5f; ///< seconds of real time per reading

    Engine::Ref<Engine::Label> text; ///< the label written; nothing is shown without one

    static void Describe(Engine::TypeBuilder<FPSCounter>& t);

protected:
    void Start() override;
    void Update() override;

private:
    int frames_ = 0;
    double periodEnd_ = 0; // unscaled time at which the current reading ends
};

} // namespace GameCore::DebugUtils
