/*
 * Presents an image's fill amount as a progress value, looking the image up through its reference
 * on each call, so a missing one is handled every time.
 */
#include "GameCore/tweens/ImageFillProgressor.h"

#include "engine/log/Log.h"

namespace GameCore {

float ImageFillProgressor::Value() {
    Engine::Image* image = _image.get();
    return image ? image->fillAmount() : 0.0f;
}

void ImageFillProgressor::SetValue(float value) {
    Engine::Image* image = _image.get();
    if (!image) {
        Engine::Log::Warning("ImageFillProgressor on " + name() + " has no image to fill; set _image.", this);
        return;
    }
    image->SetFillAmount(value);
}

void ImageFillProgressor::Describe(Engine::TypeBuilder<ImageFillProgressor>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, _image);
    // Only the setter is registered under this name.
    t.Property("Value", &ImageFillProgressor::SetValue);
}

} // namespace GameCore
