/*
 * Copies a rigid body reference from one variable to another and exposes both SetValue forms as
 * operations.
 */
#include "GameCore/variables/RigidbodyVariable.h"

namespace GameCore {

void RigidbodyVariable::SetValue(RigidbodyVariable* other) {
    if (!other) {
        Engine::Log::Error("RigidbodyVariable.SetValue: no variable to copy from; the value stays as it is.",
                           this);
        return;
    }
    SetValue(other->value());
}

void RigidbodyVariable::Describe(Engine::TypeBuilder<RigidbodyVariable>& t) {
    DescribeCommon(t);
    DescribeValues(t);
    ENGINE_FIELD(t, onValueChanged);
    // Both operations share one name, so the template argument tells the overloads apart by
    // parameter type.
    t.Operation<Engine::Rigidbody*>("SetValue", &RigidbodyVariable::SetValue);
    t.Operation<RigidbodyVariable*>("SetValue", &RigidbodyVariable::SetValue);
}

} // namespace GameCore
