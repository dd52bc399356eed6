#pragma once

#include "engine/core/Asset.h"
#include "engine/reflect/TypeBuilder.h"

namespace Engine {

/// An image asset: its pixel size. Pixels are not kept; the game reads only the size and name.
class Texture : public Asset {
public:
    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    /// Pixels, both at least 0.
    void SetSize(int width, int height) { width_ = width < 0 ? 0 : width, height_ = height < 0 ? 0 : height; }

    static void Describe(TypeBuilder<Texture>& t) {
        t.Base<Asset>();
        t.Field("width", &Texture::width_);
        t.Field("height", &Texture::height_);
    }

private:
    int width_ = 0;
    int height_ = 0;
};

} // namespace Engine
