#pragma once

#include "GameCore/tweens/IPorgressor.h"
#include "engine/core/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Image.h"

namespace GameCore {

/// Shows the progress as the fill amount of `_image`. Without an image it reads 0 and ignores writes
/// (after a warning).
class ImageFillProgressor : public Engine::Component, public IPorgressor {
public:
    [[nodiscard]] float Value() override;
    /// Sets the fill amount, clamped to 0..1.
    void SetValue(float value) override;

    Engine::Ref<Engine::Image> _image;

    static void Describe(Engine::TypeBuilder<ImageFillProgressor>& t);
};

} // namespace GameCore
