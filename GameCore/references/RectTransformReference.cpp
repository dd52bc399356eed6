/*
 * Reads and moves a UI rect through a reference, looking the rect up on each call and logging an
 * error when there is none.
 */
#include "GameCore/references/RectTransformReference.h"

#include "engine/log/Log.h"

namespace GameCore {

Engine::Vector2 RectTransformReference::anchoredPosition() const {
    if (Engine::RectTransform* rect = value()) return rect->anchoredPosition();
    Engine::Log::Error("RectTransformReference.anchoredPosition: no rect transform is referenced.");
    // The zero vector keeps callers running, but looks the same as a real zero position.
    return Engine::Vector2();
}

void RectTransformReference::SetAnchoredPosition(const Engine::Vector2& position) {
    if (Engine::RectTransform* rect = value())
        rect->SetAnchoredPosition(position);
    else
        Engine::Log::Error(
            "RectTransformReference.SetAnchoredPosition: no rect transform is referenced; nothing moved.");
}

} // namespace GameCore
