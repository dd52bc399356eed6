/*
 * Builds tweens and sequences and registers them with the current runtime's TweenManager, so a
 * runtime must exist before any factory is called. Value tweens pair a getter and a setter with
 * the blend function for their type, then pass through detail::Start, which sets duration, ease
 * and target. Values are read and written later, when the manager advances the core.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Transform.h"
#include "engine/media/Light.h"
#include "engine/runtime/Runtime.h"
#include "engine/tween/TweenManager.h"

namespace Engine::Tweens {

Tween detail::Start(std::shared_ptr<TweenCore> core, float duration, Object* target) {
    // A negative duration becomes 0, for which ValueTweenCore::ApplyAt uses t = 1 instead of
    // dividing: a duration of -2 applies the end value directly.
    core->duration = std::max(0.0f, duration);
    // Set before the handle is returned, so an ease the caller chains on afterwards replaces it.
    core->ease = TweenManager::defaultEase;
    Tween tween(core);
    tween.SetTarget(target);
    Runtime::Current().System<TweenManager>().Add(std::move(core));
    return tween;
}

Tween Float(float from, float to, float duration, std::function<void(float)> onValue) {
    // No getter is needed, as SetStartValue below supplies the start. An empty onValue is swapped
    // for a no-op, since ApplyAt calls the setter unchecked. From 2 to 10, an eased value of 0.25
    // hands over 2 + 8 * 0.25 = 4.
    auto core = std::make_shared<ValueTweenCore<float>>(
        nullptr, onValue ? std::move(onValue) : [](float) {}, to, detail::Blender<float>());
    core->SetStartValue(from);
    return detail::Start(core, duration, nullptr);
}

Tween DelayedCall(float delay, std::function<void()> callback, bool unscaledTime) {
    auto core = std::make_shared<ValueTweenCore<float>>(
        nullptr, [](float) {}, 0.0f, detail::Blender<float>());
    // With zero duration the delay is the whole timeline: a delay of 1.5 gives 1.5 + 0 * 1 = 1.5
    // seconds, after which completion runs the callback.
    Tween tween = detail::Start(core, 0, nullptr);
    tween.SetDelay(delay).SetUpdate(unscaledTime).OnComplete(std::move(callback));
    return tween;
}

Sequence NewSequence() {
    auto core = std::make_shared<SequenceCore>();
    core->ease = Ease::Linear; // a sequence's clock runs evenly; its entries have their own eases
    // Registered directly rather than through detail::Start, which would replace the linear ease
    // with the default one. The duration stays 0 until entries are added.
    Runtime::Current().System<TweenManager>().Add(core);
    return Sequence(core);
}

namespace {
// The setters resolve the transform through a handle, so a tween never writes to a destroyed one.
template <class T, class Get, class Set>
Tween OnTransform(Transform& transform, const T& end, float duration, Get get, Set set) {
    const Ref<Transform> ref(&transform);
    return detail::Start(
        std::make_shared<ValueTweenCore<T>>([ref, get]() { return ref ? get(*ref.get()) : T{}; },
                                            [ref, set](T v) {
                                                // The manager skips tweens inside a sequence before
                                                // it checks targets, so this test matters for those
                                                // too.
                                                if (Transform* t = ref.get()) set(*t, v);
                                            },
                                            end, detail::Blender<T>()),
        duration, &transform);
}
} // namespace

Tween Move(Transform& transform, const Vector3& end, float duration) {
    return OnTransform(
        transform, end, duration, [](Transform& t) { return t.position(); },
        [](Transform& t, const Vector3& v) { t.SetPosition(v); });
}
Tween MoveLocal(Transform& transform, const Vector3& end, float duration) {
    return OnTransform(
        transform, end, duration, [](Transform& t) { return t.localPosition(); },
        [](Transform& t, const Vector3& v) { t.SetLocalPosition(v); });
}
Tween Scale(Transform& transform, const Vector3& end, float duration) {
    return OnTransform(
        transform, end, duration, [](Transform& t) { return t.localScale(); },
        [](Transform& t, const Vector3& v) { t.SetLocalScale(v); });
}
Tween Scale(Transform& transform, float end, float duration) {
    // Each axis blends from its own start: from (1, 2, 3) to 2, an eased value of 0.5 gives (1.5,
    // 2, 2.5).
    return Scale(transform, Vector3(end, end, end), duration);
}
// Quaternions blend by unclamped slerp, so an ease that goes past 1 turns beyond the end rotation
// before coming back.
Tween RotateLocal(Transform& transform, const Quaternion& end, float duration) {
    return OnTransform(
        transform, end, duration, [](Transform& t) { return t.localRotation(); },
        [](Transform& t, const Quaternion& v) { t.SetLocalRotation(v); });
}

namespace {
// As OnTransform: the setters resolve the light through a handle.
template <class T, class Get, class Set>
Tween OnLight(Light& light, const T& end, float duration, Get get, Set set) {
    // Both lambdas copy this handle. If the light is gone when the start value is captured, the
    // getter yields a default T.
    const Ref<Light> ref(&light);
    return detail::Start(
        std::make_shared<ValueTweenCore<T>>([ref, get]() { return ref ? get(*ref.get()) : T{}; },
                                            [ref, set](T v) {
                                                if (Light* l = ref.get()) set(*l, v);
                                            },
                                            end, detail::Blender<T>()),
        duration, &light);
}
} // namespace

Tween Intensity(Light& light, float end, float duration) {
    return OnLight(
        light, end, duration, [](Light& l) { return l.intensity(); },
        [](Light& l, float v) { l.SetIntensity(v); });
}
Tween ColorTo(Light& light, const Color& end, float duration) {
    return OnLight(
        light, end, duration, [](Light& l) { return l.color(); },
        [](Light& l, const Color& v) { l.SetColor(v); });
}

// Tweens placed in a sequence are neither killed nor counted here, as KillTarget passes over them.
int Kill(const Object& target, bool complete) {
    return Runtime::Current().System<TweenManager>().KillTarget(&target, complete);
}
int KillAll(bool complete) {
    return Runtime::Current().System<TweenManager>().KillAll(complete);
}

} // namespace Engine::Tweens
