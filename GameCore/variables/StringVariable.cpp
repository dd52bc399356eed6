/*
 * Copies, stores and loads a text value, with each save followed by a flush of the store.
 */
#include "GameCore/variables/StringVariable.h"

namespace GameCore {

void StringVariable::SetValue(StringVariable* other) {
    if (!other) {
        Engine::Log::Error("StringVariable.SetValue: no variable to copy from; the value stays as it is.",
                           this);
        return;
    }
    SetValue(other->value());
}

void StringVariable::SaveValue() {
    prefs().SetString(name(), _value);
    // Must follow SetString, or the flush would miss the new text. A savable variable comes
    // through here on every SetValue.
    prefs().Save();
}

void StringVariable::LoadValue() {
    Loaded = true;
    _value = prefs().GetString(name(), defaultValue);
}

void StringVariable::Describe(Engine::TypeBuilder<StringVariable>& t) {
    DescribeCommon(t);
    DescribeValues(t);
    ENGINE_FIELD(t, onValueChanged);
    t.Operation<std::string>("SetValue", &StringVariable::SetValue);
    t.Operation<StringVariable*>("SetValue", &StringVariable::SetValue);
}

} // namespace GameCore
