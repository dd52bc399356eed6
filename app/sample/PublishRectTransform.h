#pragma once

#include "GameCore/variables/RectTransformVariable.h"
#include "engine/core/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace Sample {

/// Writes its own rect transform into `variable` while enabled (the on-screen counter that reward icons
/// fly to), and none when disabled.
class PublishRectTransform final : public Engine::Component {
public:
    Engine::Ref<GameCore::RectTransformVariable> variable;

    static void Describe(Engine::TypeBuilder<PublishRectTransform>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Sample
