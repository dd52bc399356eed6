#pragma once

namespace Engine {
class Transform;
}

/// Transform helpers of the spawning package.
namespace Brindle::Extentions::TransformExtensions {

/// Moves the parent to the mean world position of its direct children while the children keep their
/// world positions. A parent without children stays where it is.
void CenterOnChildred(Engine::Transform& aParent);

/// Logs "ToNavMesh", then moves the transform to the nearest point of the navigation mesh (any
/// distance, all areas) when there is one.
void ToNavMesh(Engine::Transform& transform);

} // namespace Brindle::Extentions::TransformExtensions
