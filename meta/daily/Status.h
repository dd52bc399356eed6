#pragma once

#include "engine/media/Sprite.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "meta/daily/IRewardStatus.h"

namespace QuestEngine {

/// The look of a day slot: its background image (done, to come, or today).
struct Status : IRewardStatus {
    Engine::Ref<Engine::Sprite> _image;

    [[nodiscard]] Engine::Sprite* Image() const { return _image.get(); }

    static void Describe(Engine::TypeBuilder<Status>& t) { ENGINE_FIELD(t, _image); }
};

} // namespace QuestEngine
