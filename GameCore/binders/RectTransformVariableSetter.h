#pragma once

#include "engine/core/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace GameCore {

class RectTransformVariable;

/// Publishes the rect transform of its own entity in `variable` while enabled (none when the entity
/// has a plain transform), and no rect transform while disabled: the targets reward icons fly to.
class RectTransformVariableSetter : public Engine::Component {
public:
    Engine::Ref<RectTransformVariable> variable;

    static void Describe(Engine::TypeBuilder<RectTransformVariableSetter>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace GameCore
