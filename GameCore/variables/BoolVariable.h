#pragma once

#include "GameCore/events/SceneEventBool.h"
#include "GameCore/variables/SavableVariable.h"

namespace GameCore {

/// A flag variable, stored as int 1 or 0. It reads true only when the stored int is exactly 1; an
/// absent key reads false whatever `defaultValue` is.
class BoolVariable : public SavableVariable<bool> {
public:
    using SavableVariable<bool>::SetValue;
    /// Copies the other variable's value; a missing variable is logged and ignored.
    void SetValue(BoolVariable* other);
    /// Writes the negation with full notification.
    void Toggle() { SetValue(!value()); }
    operator bool() { return value(); }

    void SaveValue() override;
    void LoadValue() override;
    SceneEventBool& sceneEvent() override { return onValueChanged; }

    SceneEventBool onValueChanged;

    static void Describe(Engine::TypeBuilder<BoolVariable>& t);
};

} // namespace GameCore
