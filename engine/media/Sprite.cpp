/*
 * Creates a sprite through the current runtime and then fills in its texture and pixel region.
 */
#include "engine/media/Sprite.h"

#include "engine/runtime/Runtime.h"

namespace Engine {

Sprite* Sprite::Create(Texture* texture, const Rect& rect, std::string name) {
    Sprite* sprite = Runtime::Current().CreateAsset<Sprite>(std::move(name));
    sprite->texture_ = Ref<Texture>(texture);
    sprite->rect_ = rect;
    return sprite;
}

} // namespace Engine
