#pragma once

#include "engine/math/Vector3.h"

#include <vector>

namespace Engine {

/// How far a calculated path got.
enum class NavMeshPathStatus {
    PathComplete = 0, ///< reaches the target
    PathPartial = 1,  ///< ends at the reachable point nearest to the target
    PathInvalid = 2,  ///< no path (start or target off the mesh)
};

/// A path over the navigation mesh: the corner points of the straightened route, start and end included.
class NavMeshPath {
public:
    [[nodiscard]] const std::vector<Vector3>& corners() const { return corners_; }
    [[nodiscard]] NavMeshPathStatus status() const { return status_; }
    /// Empties the corners and marks the path invalid.
    void ClearCorners() {
        corners_.clear();
        status_ = NavMeshPathStatus::PathInvalid;
    }
    /// Sum of the segment lengths, metres.
    [[nodiscard]] float length() const {
        float total = 0;
        for (size_t i = 1; i < corners_.size(); ++i)
            total += Vector3::Distance(corners_[i - 1], corners_[i]);
        return total;
    }

private:
    friend class NavigationWorld;
    std::vector<Vector3> corners_;
    NavMeshPathStatus status_ = NavMeshPathStatus::PathInvalid;
};

} // namespace Engine
