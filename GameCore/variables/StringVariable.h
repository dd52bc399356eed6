#pragma once

#include "GameCore/events/SceneEventString.h"
#include "GameCore/variables/SavableVariable.h"

#include <string>

namespace GameCore {

/// A string variable, stored as is (absent: `defaultValue`). Its save also flushes the store to disk.
class StringVariable : public SavableVariable<std::string> {
public:
    using SavableVariable<std::string>::SetValue;
    /// Copies the other variable's value; a missing variable is logged and ignored.
    void SetValue(StringVariable* other);
    operator std::string() { return value(); }

    void SaveValue() override;
    void LoadValue() override;
    SceneEventString& sceneEvent() override { return onValueChanged; }

    SceneEventString onValueChanged;

    static void Describe(Engine::TypeBuilder<StringVariable>& t);
};

} // namespace GameCore
