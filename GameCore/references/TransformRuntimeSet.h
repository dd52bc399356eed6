#pragma once

#include "GameCore/events/SceneEventTransform.h"
#include "GameCore/references/ObjectRuntimeSet.h"
#include "engine/core/Transform.h"

namespace GameCore {

/// A set of transforms.
class TransformRuntimeSet : public ObjectRuntimeSet<Engine::Transform> {
public:
    /// The element nearest to `target`'s world position (ties: the earlier one); null when empty.
    [[nodiscard]] Engine::Transform* FindNearWith(const Engine::Transform& target) const;

    SceneEventTransform& OnAddComplete() override { return onAddComplete; }
    SceneEventTransform& OnRemoveComplete() override { return onRemoveComplete; }
    SceneEventTransform onAddComplete;
    SceneEventTransform onRemoveComplete;
    static void Describe(Engine::TypeBuilder<TransformRuntimeSet>& t) { DescribeSet(t); }

protected:
    std::string_view ElementTypeName() const override { return "Transform"; }
};

} // namespace GameCore
