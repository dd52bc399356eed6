#pragma once

#include "GameCore/events/SceneEventRigidbody.h"
#include "GameCore/variables/SavableVariable.h"
#include "engine/physics/Rigidbody.h"

namespace GameCore {

/// A reference to a rigid body. Never stored: saving and loading do nothing.
class RigidbodyVariable : public SavableVariable<Engine::Rigidbody*> {
public:
    using SavableVariable<Engine::Rigidbody*>::SetValue;
    /// Copies the other variable's reference; a missing variable is logged and ignored.
    void SetValue(RigidbodyVariable* other);
    operator Engine::Rigidbody*() { return value(); }

    void SaveValue() override {}
    void LoadValue() override {}
    SceneEventRigidbody& sceneEvent() override { return onValueChanged; }

    SceneEventRigidbody onValueChanged;

    static void Describe(Engine::TypeBuilder<RigidbodyVariable>& t);
};

} // namespace GameCore
