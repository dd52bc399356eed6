/*
 * Holds the list of running tweens and moves each on by scaled or unscaled seconds per frame.
 * Killing only marks a tween: its entry stays listed until an advance sweeps it, so the kill and
 * count methods skip entries that are killed or belong to a sequence.
 */
#include "engine/tween/TweenManager.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace Engine {

void TweenManager::Add(std::shared_ptr<TweenCore> tween) {
    tweens_.push_back(std::move(tween));
}

void TweenManager::Advance(float scaledDt, float unscaledDt) {
    // Walk by index over the tweens present at the start: callbacks may add tweens (they run from
    // the next frame) and may kill any tween (it is swept below).
    const size_t count = tweens_.size();
    bool sweep = false;
    for (size_t i = 0; i < count; ++i) {
        // Refers to the tween, not to the vector slot, so it stays valid when a callback's Add
        // reallocates the list.
        TweenCore& tween = *tweens_[i];
        if (tween.killed || tween.inSequence) {
            sweep = true;
            continue;
        }
        // hasTarget tells a tween whose target is gone from one that was never bound; the handle
        // is empty for both.
        if (tween.hasTarget && !tween.target) {
            tween.KillNow();
            sweep = true;
            continue;
        }
        tween.Advance(tween.unscaled ? unscaledDt : scaledDt);
        sweep |= tween.killed;
    }
    if (sweep)
        std::erase_if(tweens_,
                      [](const std::shared_ptr<TweenCore>& t) { return t->killed || t->inSequence; });
}

void TweenManager::FrameUpdate() {
    Advance(Time::deltaTime(), Time::unscaledDeltaTime());
}

int TweenManager::KillTarget(const Object* target, bool complete) {
    if (!target) return 0;
    const Ref<Object> ref(const_cast<Object*>(target));
    // Collected first, because a kill callback may add tweens and so invalidate iterators into the
    // list.
    std::vector<std::shared_ptr<TweenCore>> bound;
    for (const auto& tween : tweens_)
        if (!tween->killed && !tween->inSequence && tween->hasTarget && tween->target == ref)
            bound.push_back(tween);
    for (const auto& tween : bound)
        Tween(tween).Kill(complete);
    return int(bound.size());
}

int TweenManager::KillAll(bool complete) {
    // Tweens added by kill callbacks are not in this copy and survive the call.
    const std::vector<std::shared_ptr<TweenCore>> all = tweens_;
    int killed = 0;
    for (const auto& tween : all)
        if (!tween->killed && !tween->inSequence) {
            Tween(tween).Kill(complete);
            ++killed;
        }
    return killed;
}

int TweenManager::activeCount() const {
    return int(std::count_if(tweens_.begin(), tweens_.end(),
                             [](const auto& t) { return !t->killed && !t->inSequence; }));
}

} // namespace Engine
