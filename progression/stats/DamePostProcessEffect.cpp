/*
 * Drives the vignette colour from a tween: `OnDamage` starts a float running from 0 to 1, and each
 * step passes a blended colour to `SetVignetteColor`. The volume is looked up once in `Awake`, so
 * one added later is not picked up.
 */
#include "progression/stats/DamePostProcessEffect.h"

#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"

namespace QuestEngine {

void DamePostProcessEffect::Awake() {
    _postProcessVolume = GetComponent<Engine::PostProcessVolume>();
    if (!_postProcessVolume)
        Engine::Log::Error("DamePostProcessEffect: no PostProcessVolume on this entity; add one.", this);
}

void DamePostProcessEffect::SetVignetteColor(const Engine::Color& color) {
    if (Engine::PostProcessVolume* volume = _postProcessVolume.get())
        volume->profile().vignette.SetColor(color);
}

void DamePostProcessEffect::OnDamage() {
    Engine::Tweens::Float(0.0f, 1.0f, _time, [this](float t) {
        // `t` is the blend weight: 0 gives red, 0.5 a half-dark red, 1 black.
        SetVignetteColor(Engine::Color::Lerp(Engine::Color::red(), Engine::Color::black(), t));
    }).SetTarget(this);
}

void DamePostProcessEffect::Describe(Engine::TypeBuilder<DamePostProcessEffect>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, _time);
    t.Operation("OnDamage", &DamePostProcessEffect::OnDamage);
    t.Property("VignetteColor", &DamePostProcessEffect::SetVignetteColor);
}

} // namespace QuestEngine
