#pragma once

#include "engine/object/Ref.h"
#include "engine/runtime/RuntimeSystem.h"

#include <vector>

namespace Engine {

class Animator;

/// Advances every live animator once per frame, after routines and delayed calls, in the order they
/// became live: by the frame's scaled time, or its unscaled time for AnimatorUpdateMode::UnscaledTime.
class AnimatorSystem : public RuntimeSystem {
public:
    void Add(Animator& animator);
    void Remove(Animator& animator);
    [[nodiscard]] size_t animatorCount() const { return animators_.size(); }

    void FrameUpdate() override;

private:
    std::vector<Ref<Animator>> animators_;
};

} // namespace Engine
