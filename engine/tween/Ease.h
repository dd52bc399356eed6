#pragma once

namespace Engine {

/// Easing curves: Robert Penner's standard set. The numeric values are those content stores.
enum class Ease {
    Unset, ///< the tween manager's default ease (out-quad unless changed)
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// How a tween with several loops repeats.
enum class LoopType {
    Restart,     ///< each loop runs from the start value again
    Yoyo,        ///< every other loop runs backwards
    Incremental, ///< each loop continues from where the last one ended
};

/// The overshoot of the back eases.
inline constexpr float kBackOvershoot = 1.70158f;

/// The eased fraction for `t` in [0, 1]: 0 at 0 and 1 at 1 (back and elastic eases leave [0, 1]
/// in between). `Unset` must be resolved by the caller; it evaluates as out-quad here.
[[nodiscard]] float EvaluateEase(Ease ease, float t);

} // namespace Engine
