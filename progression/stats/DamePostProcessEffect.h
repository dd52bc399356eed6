#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/packages/PostProcessVolume.h"

namespace QuestEngine {

/// Flashes the screen's vignette on a hit: its colour runs from red to black over `_time` seconds.
/// The volume is the one on this component's own entity.
class DamePostProcessEffect : public Engine::Component {
public:
    /// Starts the flash (red at once, black after `_time` seconds).
    void OnDamage();
    /// Sets the vignette's colour; ignored without a volume.
    void SetVignetteColor(const Engine::Color& color);

    float _time = 0.4f; ///< seconds of the flash

    static void Describe(Engine::TypeBuilder<DamePostProcessEffect>& t);

protected:
    void Awake() override;

private:
    // The volume is kept by weak handle and its vignette reached through it at every step, so that no
    // pointer into a destroyed volume's profile outlives it.
    Engine::Ref<Engine::PostProcessVolume> _postProcessVolume;
};

} // namespace QuestEngine
