/*
 * Copies a sprite's dimensions to its image's rectangle: a 64 by 32 sprite gives a size delta of
 * (64, 32).
 */
#include "engine/ui/Image.h"

#include "engine/ui/RectTransform.h"

namespace Engine {

void Image::SetNativeSize() {
    Sprite* shown = sprite();
    RectTransform* rect = rectTransform();
    if (!shown || !rect) return;
    rect->SetSizeDelta(Vector2(shown->rect().width, shown->rect().height));
}

} // namespace Engine
