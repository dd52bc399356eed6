/*
 * Reads and writes a progress value through a slider. Both directions ask `slider()` for it and
 * handle a null answer themselves.
 */
#include "GameCore/tweens/SliderProgressor.h"

#include "engine/log/Log.h"

Engine::Slider* SliderProgressor::slider() {
    // A failed search leaves `_slider` empty, so the next call searches again and finds a slider
    // added in the meantime.
    if (!_slider) _slider = GetComponent<Engine::Slider>();
    return _slider.get();
}

float SliderProgressor::Value() {
    Engine::Slider* shown = slider();
    return shown ? shown->value() : 0.0f;
}

void SliderProgressor::SetValue(float value) {
    Engine::Slider* shown = slider();
    if (!shown) {
        Engine::Log::Warning("SliderProgressor on " + name() + " has no slider; set _slider or add one.",
                             this);
        return;
    }
    shown->SetValue(value);
}

void SliderProgressor::Describe(Engine::TypeBuilder<SliderProgressor>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, _slider);
    t.Property("Value", &SliderProgressor::SetValue);
}
