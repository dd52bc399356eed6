/*
 * Copies a UI rect transform reference between variables and describes the type for reflection.
 */
#include "GameCore/variables/RectTransformVariable.h"

namespace GameCore {

void RectTransformVariable::SetValue(RectTransformVariable* other) {
    if (!other) {
        Engine::Log::Error(
            "RectTransformVariable.SetValue: no variable to copy from; the value stays as it is.", this);
        return;
    }
    // The pointer argument selects the inherited overload; a source whose object was destroyed
    // passes on null.
    SetValue(other->value());
}

void RectTransformVariable::Describe(Engine::TypeBuilder<RectTransformVariable>& t) {
    DescribeCommon(t);
    DescribeValues(t);
    ENGINE_FIELD(t, onValueChanged);
    t.Operation<RectTransformVariable*>("SetValue", &RectTransformVariable::SetValue);
}

} // namespace GameCore
