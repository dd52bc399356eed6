/*
 * Makes tweens for UI objects by wrapping a property's getter and setter in a ValueTweenCore.
 * Bound adds the handle checks and the target, and detail::Start registers the result, so the
 * functions below differ only in the property they read and write.
 */
#include "engine/tween/UITweens.h"

#include "engine/math/Mathf.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Engine::Tweens {

namespace {
// The setters resolve the object through a handle, so a tween never writes to a destroyed one.
template <class T, class O, class Get, class Set>
Tween Bound(O& object, const T& end, float duration, Get get, Set set) {
    const Ref<O> ref(&object);
    auto core = std::make_shared<ValueTweenCore<T>>([ref, get]() { return ref ? get(*ref.get()) : T{}; },
                                                    [ref, set](T v) {
                                                        if (O* o = ref.get()) set(*o, v);
                                                    },
                                                    end, detail::Blender<T>());
    return detail::Start(core, duration, &object);
}
} // namespace

Tween AnchorPos(RectTransform& rect, const Vector2& end, float duration, bool snapping) {
    return Bound(
        rect, end, duration, [](RectTransform& r) { return r.anchoredPosition(); },
        [snapping](RectTransform& r, Vector2 v) {
            // Only the written value is rounded; the blend keeps working from unrounded ends, so
            // rounding never accumulates. From 0 to 10, an eased value of 0.34 gives 3.4 and
            // writes 3.
            if (snapping) v = Vector2(Mathf::Round(v.x), Mathf::Round(v.y));
            r.SetAnchoredPosition(v);
        });
}
Tween SizeDelta(RectTransform& rect, const Vector2& end, float duration) {
    return Bound(
        rect, end, duration, [](RectTransform& r) { return r.sizeDelta(); },
        [](RectTransform& r, Vector2 v) { r.SetSizeDelta(v); });
}
Tween ColorTo(Graphic& graphic, const Color& end, float duration) {
    return Bound(
        graphic, end, duration, [](Graphic& g) { return g.color(); },
        [](Graphic& g, Color v) { g.SetColor(v); });
}
// Blends alpha alone, but ColorTo writes alpha as well: with both running on one graphic, the
// later write in a frame wins.
Tween Fade(Graphic& graphic, float endAlpha, float duration) {
    return Bound(
        graphic, endAlpha, duration, [](Graphic& g) { return g.color().a; },
        [](Graphic& g, float a) { g.SetAlpha(a); });
}
// CanvasGroup::SetAlpha clamps, so an overshooting ease that yields 1.1 is stored as 1, whereas a
// Graphic keeps 1.1.
Tween Fade(CanvasGroup& group, float endAlpha, float duration) {
    return Bound(
        group, endAlpha, duration, [](CanvasGroup& g) { return g.alpha(); },
        [](CanvasGroup& g, float a) { g.SetAlpha(a); });
}

} // namespace Engine::Tweens
