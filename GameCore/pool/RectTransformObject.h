#pragma once

#include "GameCore/pool/TransformObject.h"
#include "engine/ui/RectTransform.h"

namespace GameCore {

/// A transform object on a UI element: its `x`, `y`, `z` read and write the anchored position instead
/// of the world position. On an entity with a plain transform they behave as the base's.
class RectTransformObject : public TransformObject {
public:
    /// The cached rect transform; null when the entity's transform is not a rect transform.
    [[nodiscard]] Engine::RectTransform* rectTransform() const;

    /// The 3D anchored position, canvas pixels (zero without a rect transform).
    [[nodiscard]] Engine::Vector3 anchoredPosition() const;
    void SetAnchoredPosition(const Engine::Vector3& value);
    /// The size beyond the anchors' box, canvas pixels (zero without a rect transform).
    [[nodiscard]] Engine::Vector2 sizeDelta() const;
    void SetSizeDelta(const Engine::Vector2& value);

    [[nodiscard]] float x() const override;
    void SetX(float value) override;
    [[nodiscard]] float y() const override;
    void SetY(float value) override;
    [[nodiscard]] float z() const override;
    void SetZ(float value) override;

    static void Describe(Engine::TypeBuilder<RectTransformObject>& t);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    // Writes one component of the anchored position, or of the world position on a plain transform.
    void SetAxis(int axis, float value);

    mutable Engine::Ref<Engine::RectTransform> _rectTransform;
};

} // namespace GameCore
