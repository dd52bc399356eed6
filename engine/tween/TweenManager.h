#pragma once

#include "engine/runtime/RuntimeSystem.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

#include <memory>
#include <vector>

namespace Engine {

class Object;

/// Runs every tween that is not inside a sequence, once per frame in step 4 of the frame (after the
/// routines and delayed calls). A tween created before that step advances by that frame's delta; one
/// created by a tween callback advances from the next frame on. Tweens bound to a target are killed
/// (kill callback, no completion) on the first frame their target reads empty.
class TweenManager : public RuntimeSystem {
public:
    /// The ease of tweens that set none.
    static inline Ease defaultEase = Ease::OutQuad;

    /// Adds a tween to run from the next advance on.
    void Add(std::shared_ptr<TweenCore> tween);
    /// Advances every tween by the frame's scaled or unscaled seconds.
    void Advance(float scaledDt, float unscaledDt);
    /// Kills every tween bound to `target` (completing them first when asked); returns how many.
    int KillTarget(const Object* target, bool complete);
    /// Kills every tween; returns how many.
    int KillAll(bool complete);
    /// Tweens alive and not inside a sequence.
    [[nodiscard]] int activeCount() const;

    void FrameUpdate() override;

private:
    std::vector<std::shared_ptr<TweenCore>> tweens_;
};

} // namespace Engine
