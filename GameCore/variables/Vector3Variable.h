#pragma once

#include "GameCore/events/SceneEventVector3.h"
#include "GameCore/variables/SavableVariable.h"

namespace GameCore {

/// A vector variable, stored as {"x","y","z"} JSON (absent or unreadable: the zero vector). Loading
/// writes through `SetValue`, so handlers hear the stored vector.
class Vector3Variable : public SavableVariable<Engine::Vector3> {
public:
    void SaveValue() override;
    void LoadValue() override;
    SceneEventVector3& sceneEvent() override { return onValueChanged; }

    SceneEventVector3 onValueChanged;

    static void Describe(Engine::TypeBuilder<Vector3Variable>& t);
};

} // namespace GameCore
