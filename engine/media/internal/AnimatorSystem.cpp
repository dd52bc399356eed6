/*
 * Holds the list of live animators and advances the enabled ones each frame, each by its own
 * choice of clock.
 */
#include "engine/media/internal/AnimatorSystem.h"

#include "engine/core/Time.h"
#include "engine/media/Animator.h"

#include <algorithm>

namespace Engine {

void AnimatorSystem::Add(Animator& animator) {
    const Ref<Animator> ref(&animator);
    // A second entry would advance the animator twice per frame; appending keeps the order of
    // arrival.
    if (std::find(animators_.begin(), animators_.end(), ref) == animators_.end()) animators_.push_back(ref);
}

void AnimatorSystem::Remove(Animator& animator) {
    std::erase(animators_, Ref<Animator>(&animator));
}

void AnimatorSystem::FrameUpdate() {
    std::erase_if(animators_, [](const Ref<Animator>& ref) { return !ref; });
    // A snapshot: events and behaviours may enable, disable or destroy animators.
    const std::vector<Ref<Animator>> animators = animators_;
    for (const Ref<Animator>& ref : animators) {
        Animator* animator = ref.get();
        // Tested at its turn, because an animator earlier in the walk may have disabled or
        // destroyed this one.
        if (!animator || !animator->isActiveAndEnabled()) continue;
        animator->Advance(animator->updateMode() == AnimatorUpdateMode::UnscaledTime
                              ? Time::unscaledDeltaTime()
                              : Time::deltaTime());
    }
}

} // namespace Engine
