#pragma once

#include "engine/media/Sprite.h"
#include "engine/ui/Graphic.h"

namespace Engine {

/// A graphic that shows a sprite, possibly only partly filled.
class Image : public Graphic {
public:
    [[nodiscard]] Sprite* sprite() const { return sprite_.get(); }
    void SetSprite(Sprite* sprite) { sprite_ = Ref<Sprite>(sprite); }
    /// 0..1, clamped: the shown fraction.
    [[nodiscard]] float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { fillAmount_ = amount < 0 ? 0 : amount > 1 ? 1 : amount; }
    /// Sizes the rect transform to the sprite's pixel size; nothing without a sprite or rect transform.
    void SetNativeSize();

    static void Describe(TypeBuilder<Image>& t) {
        t.Base<Graphic>();
        t.Field("sprite", &Image::sprite_);
        t.Field("fillAmount", &Image::fillAmount_);
        t.Property("sprite", &Image::SetSprite);
        t.Property("fillAmount", &Image::SetFillAmount);
        t.Operation("SetNativeSize", &Image::SetNativeSize);
    }

    void OnValidate() override { SetFillAmount(fillAmount_); }

private:
    Ref<Sprite> sprite_;
    float fillAmount_ = 1;
};

} // namespace Engine
