#include "GameCore/variables/ColorVariable.h"

#include "GameCore/variables/ValueJson.h"

namespace GameCore {

void ColorVariable::OnEnable() {
    // An authored colour that was never set reads as transparent black; such a colour means white.
    if (value() == Engine::Color(0.0f, 0.0f, 0.0f, 0.0f)) {
        defaultValue = Engine::Color::white();
        SetValue(Engine::Color::white());
    }
}

void ColorVariable::SaveValue() {
    prefs().SetString(name(), ValueJson::FromColor(_value));
}

void ColorVariable::LoadValue() {
    Loaded = true;
    const std::string text = prefs().GetString(name(), ValueJson::FromColor(Engine::Color::white()));
    SetValue(ValueJson::ToColor(text).value_or(Engine::Color::white()));
}

void ColorVariable::Describe(Engine::TypeBuilder<ColorVariable>& t) {
    DescribeCommon(t);
    DescribeValues(t);
    ENGINE_FIELD(t, onValueChanged);
    t.Operation<Engine::Color>("SetValue", &ColorVariable::SetValue);
}

} // namespace GameCore
