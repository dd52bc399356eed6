#pragma once

#include "GameCore/tweens/IPorgressor.h"
#include "engine/core/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Slider.h"

/// Shows the progress as the value of a slider: `_slider`, or when that is not set the slider on the
/// same entity, found once and kept. Without any slider it reads 0 and ignores writes (after a warning).
class SliderProgressor : public Engine::Component, public GameCore::IPorgressor {
public:
    /// The slider shown, or null.
    [[nodiscard]] Engine::Slider* slider();

    [[nodiscard]] float Value() override;
    /// Sets the slider's value (clamped to its range), notifying its listeners.
    void SetValue(float value) override;

    Engine::Ref<Engine::Slider> _slider;

    static void Describe(Engine::TypeBuilder<SliderProgressor>& t);
};
