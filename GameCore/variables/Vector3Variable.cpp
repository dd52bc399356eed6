/*
 * Keeps a vector in the preferences as JSON text under the variable's name.
 */
#include "GameCore/variables/Vector3Variable.h"

#include "GameCore/variables/ValueJson.h"

namespace GameCore {

void Vector3Variable::SaveValue() {
    prefs().SetString(name(), ValueJson::FromVector3(_value));
}

void Vector3Variable::LoadValue() {
    Loaded = true;
    // An absent key falls back to the zero vector's own JSON and so takes the same path as stored
    // text; value_or covers text that does not parse.
    const std::string text = prefs().GetString(name(), ValueJson::FromVector3(Engine::Vector3()));
    SetValue(ValueJson::ToVector3(text).value_or(Engine::Vector3()));
}

void Vector3Variable::Describe(Engine::TypeBuilder<Vector3Variable>& t) {
    DescribeCommon(t);
    DescribeValues(t);
    ENGINE_FIELD(t, onValueChanged);
    t.Operation<Engine::Vector3>("SetValue", &Vector3Variable::SetValue);
}

} // namespace GameCore
