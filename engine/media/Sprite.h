#pragma once

#include "engine/core/Asset.h"
#include "engine/math/Rect.h"
#include "engine/media/Texture.h"
#include "engine/reflect/TypeBuilder.h"

#include <string>

namespace Engine {

/// A region of a texture drawn by images.
class Sprite : public Asset {
public:
    /// A run-time sprite over `rect` (pixels) of `texture`, owned by the runtime like any asset.
    [[nodiscard]] static Sprite* Create(Texture* texture, const Rect& rect, std::string name = {});

    [[nodiscard]] Texture* texture() const { return texture_.get(); }
    /// The region in pixels; its size is the native size of an image showing it.
    [[nodiscard]] const Rect& rect() const { return rect_; }

    static void Describe(TypeBuilder<Sprite>& t) {
        t.Base<Asset>();
        t.Field("texture", &Sprite::texture_);
        t.Field("rect", &Sprite::rect_);
    }

private:
    Ref<Texture> texture_;
    Rect rect_;
};

} // namespace Engine
