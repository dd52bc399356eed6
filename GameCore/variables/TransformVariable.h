#pragma once

#include "GameCore/events/SceneEventTransform.h"
#include "GameCore/variables/SavableVariable.h"
#include "engine/core/Transform.h"

namespace GameCore {

/// A reference to a transform in the scene. When savable, its pose is stored under name + ".position",
/// ".rotation" and ".localScale" (world position, world rotation, local scale as JSON). With no transform
/// referenced it neither loads nor saves, and stays not loaded so that the next read tries again.
/// Assigning a transform saves that transform's current pose at once.
class TransformVariable : public SavableVariable<Engine::Transform*> {
public:
    /// The referenced transform's parent, or null.
    [[nodiscard]] Engine::Transform* parent();
    // The pose of the referenced transform; without one they log an error and read zero/identity.
    [[nodiscard]] Engine::Vector3 position();
    void SetPosition(const Engine::Vector3& position);
    [[nodiscard]] Engine::Quaternion rotation();
    void SetRotation(const Engine::Quaternion& rotation);
    [[nodiscard]] Engine::Vector3 localScale();
    void SetLocalScale(const Engine::Vector3& scale);
    [[nodiscard]] Engine::Vector3 forward();
    /// Makes `child` a child of the referenced transform.
    void SetParentFrom(Engine::Transform* child);
    /// Makes the referenced transform a child of `newParent`.
    void SetParentAs(Engine::Transform* newParent);
    operator Engine::Transform*() { return value(); }

    void SaveValue() override;
    void LoadValue() override;
    SceneEventTransform& sceneEvent() override { return onValueChanged; }

    SceneEventTransform onValueChanged;
    Engine::Vector3 _positionDefault;
    Engine::Quaternion _rotationDefault;
    Engine::Vector3 _localScaleDefault;

    static void Describe(Engine::TypeBuilder<TransformVariable>& t);

private:
    // The referenced transform, or null after logging that `what` needs one.
    Engine::Transform* Required(const char* what);
};

} // namespace GameCore
