#pragma once

#include "GameCore/events/SceneEventRectTransform.h"
#include "GameCore/variables/SavableVariable.h"
#include "engine/ui/RectTransform.h"

namespace GameCore {

/// A reference to a UI rect transform. Never stored: saving and loading do nothing. Content sets it
/// from another variable (`SetValue(RectTransformVariable)`); code may also write `SetValue(rect)`.
class RectTransformVariable : public SavableVariable<Engine::RectTransform*> {
public:
    using SavableVariable<Engine::RectTransform*>::SetValue;
    /// Copies the other variable's reference; a missing variable is logged and ignored.
    void SetValue(RectTransformVariable* other);
    operator Engine::RectTransform*() { return value(); }

    void SaveValue() override {}
    void LoadValue() override {}
    SceneEventRectTransform& sceneEvent() override { return onValueChanged; }

    SceneEventRectTransform onValueChanged;

    static void Describe(Engine::TypeBuilder<RectTransformVariable>& t);
};

} // namespace GameCore
