#pragma once

#include "engine/tween/Tweens.h"

namespace Engine {

class RectTransform;
class Graphic;
class CanvasGroup;

/// Tween shortcuts on UI objects; each is bound to its object (destroying it kills the tween).
namespace Tweens {
/// The anchored position; with `snapping` every step lands on whole units.
Tween AnchorPos(RectTransform& rect, const Vector2& end, float duration, bool snapping = false);
Tween SizeDelta(RectTransform& rect, const Vector2& end, float duration);
Tween ColorTo(Graphic& graphic, const Color& end, float duration);
/// The graphic's colour alpha (colour kept).
Tween Fade(Graphic& graphic, float endAlpha, float duration);
Tween Fade(CanvasGroup& group, float endAlpha, float duration);
} // namespace Tweens

} // namespace Engine
