/*
 * Ties a shared variable to the time this component is enabled: enabling writes the entity's rect
 * transform into it, disabling takes it out again.
 */
#include "GameCore/binders/RectTransformVariableSetter.h"

#include "GameCore/variables/RectTransformVariable.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"

namespace GameCore {

void RectTransformVariableSetter::OnEnable() {
    RectTransformVariable* target = variable.get();
    if (!target) {
        Engine::Log::Error(
            ToString() + ": no variable is set, so the rect transform is not published. Set 'variable'.",
            this);
        return;
    }
    auto* rect = dynamic_cast<Engine::RectTransform*>(&transform());
    if (!rect)
        Engine::Log::Error(ToString() + ": the entity has no rect transform; the variable holds none.", this);
    // Runs for a null rect as well, so the variable does not keep a transform published earlier by
    // another component.
    target->SetValue(rect);
}

// Clears the variable only while it still holds this entity's transform. If A publishes, then B,
// disabling A leaves B's transform in place.
void RectTransformVariableSetter::OnDisable() {
    if (RectTransformVariable* target = variable.get(); target && target->value() == &transform())
        target->SetValue(static_cast<Engine::RectTransform*>(nullptr));
}

void RectTransformVariableSetter::Describe(Engine::TypeBuilder<RectTransformVariableSetter>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, variable);
}

} // namespace GameCore
