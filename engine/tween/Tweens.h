#pragma once

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenCore.h"

#include <functional>
#include <memory>

namespace Engine {

class Light;
class Object;
class Transform;

/// Making tweens. Every tween starts playing at once, eased with TweenManager::defaultEase until
/// SetEase; a value tween captures its start value from the getter when its delay ends. Durations are
/// seconds. Shortcuts on objects (transforms here; UI and lights beside their types) bind the tween to
/// the object, so destroying it kills the tween.
namespace Tweens {

namespace detail {
template <class T>
T Blend(const T& from, const T& to, float eased, int loopIndex) {
    return from + (to - from) * (eased + float(loopIndex));
}
inline Quaternion BlendRotation(const Quaternion& from, const Quaternion& to, float eased, int) {
    return Quaternion::SlerpUnclamped(from, to, eased);
}
template <class T>
auto Blender() {
    if constexpr (std::is_same_v<T, Quaternion>)
        return &BlendRotation;
    else
        return &Blend<T>;
}
/// Registers a made tween with the running runtime's tween manager.
Tween Start(std::shared_ptr<TweenCore> core, float duration, Object* target);
} // namespace detail

/// A tween of any value through a getter and a setter (float, Vector2, Vector3, Color, Quaternion).
/// Incremental loops add the change of one loop per loop (not for rotations).
template <class T>
Tween To(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
    auto core =
        std::make_shared<ValueTweenCore<T>>(std::move(getter), std::move(setter), end, detail::Blender<T>());
    return detail::Start(core, duration, nullptr);
}
/// A float from `from` to `to`, each step handed to `onValue`.
Tween Float(float from, float to, float duration, std::function<void(float)> onValue);
/// Calls `callback` after `delay` seconds (unscaled when asked).
Tween DelayedCall(float delay, std::function<void()> callback, bool unscaledTime = false);
/// A new, empty sequence, playing.
Sequence NewSequence();

/// World position, local position, local scale and local rotation of a transform.
Tween Move(Transform& transform, const Vector3& end, float duration);
Tween MoveLocal(Transform& transform, const Vector3& end, float duration);
Tween Scale(Transform& transform, const Vector3& end, float duration);
Tween Scale(Transform& transform, float end, float duration);
Tween RotateLocal(Transform& transform, const Quaternion& end, float duration);

/// A light's intensity and colour.
Tween Intensity(Light& light, float end, float duration);
Tween ColorTo(Light& light, const Color& end, float duration);

/// Kills every tween bound to `target`; returns how many.
int Kill(const Object& target, bool complete = false);
/// Kills every running tween; returns how many.
int KillAll(bool complete = false);

} // namespace Tweens
} // namespace Engine
