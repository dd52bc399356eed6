/*
 * Keeps a flag and stores it in the preferences under the asset's name. Copying from another
 * variable ends in the `bool` overload of `SetValue`, whereas loading bypasses it.
 */
#include "GameCore/variables/BoolVariable.h"

namespace GameCore {

void BoolVariable::SetValue(BoolVariable* other) {
    if (!other) {
        Engine::Log::Error("BoolVariable.SetValue: no variable to copy from; the value stays as it is.",
                           this);
        return;
    }
    SetValue(other->value());
}

void BoolVariable::SaveValue() {
    prefs().SetInt(name(), _value ? 1 : 0);
}

void BoolVariable::LoadValue() {
    Loaded = true;
    // Assigned directly, so a load does not go through the notification that `SetValue` brings.
    _value = prefs().GetInt(name(), 0) == 1;
}

void BoolVariable::Describe(Engine::TypeBuilder<BoolVariable>& t) {
    DescribeCommon(t);
    DescribeValues(t);
    ENGINE_FIELD(t, onValueChanged);
    t.Operation<bool>("SetValue", &BoolVariable::SetValue);
    t.Operation<BoolVariable*>("SetValue", &BoolVariable::SetValue);
    t.Operation("Toggle", &BoolVariable::Toggle);
}

} // namespace GameCore
