/*
 * Stores the address of the component's own transform in a shared variable on enable and resets it
 * to null on disable, if the variable still holds that address.
 */
#include "GameCore/binders/TransformVariableSetter.h"

#include "GameCore/variables/TransformVariable.h"
#include "engine/log/Log.h"

namespace GameCore {

void TransformVariableSetter::OnEnable() {
    TransformVariable* target = variable.get();
    if (!target) {
        Engine::Log::Error(
            ToString() + ": no variable is set, so the transform is not published. Set 'variable'.", this);
        return;
    }
    // The previous content is overwritten unchecked, so of several setters sharing a variable the
    // last one enabled wins.
    target->SetValue(&transform());
}

void TransformVariableSetter::OnDisable() {
    // Only its own publication is withdrawn: another setter may have published since.
    if (TransformVariable* target = variable.get(); target && target->value() == &transform())
        target->SetValue(static_cast<Engine::Transform*>(nullptr));
}

void TransformVariableSetter::Describe(Engine::TypeBuilder<TransformVariableSetter>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, variable);
    ENGINE_FIELD(t, i);
}

} // namespace GameCore
