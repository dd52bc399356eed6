/*
 * Handles forward settings and control calls to a shared core, after checking that it exists and
 * is not killed. Copies of a handle share that core, so a change through one shows in all. Timing
 * settings and sequence entries are also refused once the core has started, while play control is
 * refused for a tween inside a sequence. A sequence handle first adopts a tween, then adds it to
 * its timeline.
 */
#include "engine/tween/Tween.h"

#include "engine/log/Log.h"
#include "engine/tween/TweenManager.h"

#include <algorithm>

namespace Engine {

bool Tween::Editable() const {
    return core_ && !core_->killed;
}

int Tween::completedLoops() const {
    if (!core_) return 0;
    // On completion the loop index rests on the last loop, so 3 finished loops leave it at 2 and
    // the count has to come from the setting.
    return core_->complete ? std::max(1, core_->loops) : core_->loop;
}

Tween& Tween::SetEase(Ease ease) {
    // Unset is resolved at the time of this call, so a later change of the default does not reach
    // this tween.
    if (Editable()) core_->ease = ease == Ease::Unset ? TweenManager::defaultEase : ease;
    return *this;
}
Tween& Tween::SetDelay(float seconds) {
    // Goto subtracts the delay from the position at every step, so changing it midway would make
    // the tween jump. Rewinding clears started and opens this setting again.
    if (Editable() && !core_->started) core_->delay = std::max(0.0f, seconds);
    return *this;
}
Tween& Tween::SetLoops(int count, LoopType type) {
    if (Editable() && !core_->started) {
        core_->loops = count < 0 ? -1 : std::max(1, count);
        core_->loopType = type;
    }
    return *this;
}
Tween& Tween::SetUpdate(bool unscaledTime) {
    if (Editable()) core_->unscaled = unscaledTime;
    return *this;
}
Tween& Tween::SetAutoKill(bool autoKill) {
    if (Editable()) core_->autoKill = autoKill;
    return *this;
}
Tween& Tween::SetTarget(Object* target) {
    if (Editable()) {
        core_->target = Ref<Object>(target);
        // Passing null unbinds the tween.
        core_->hasTarget = target != nullptr;
    }
    return *this;
}
Tween& Tween::OnStart(std::function<void()> callback) {
    if (Editable()) core_->onStart = std::move(callback);
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (Editable()) core_->onUpdate = std::move(callback);
    return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> callback) {
    if (Editable()) core_->onStepComplete = std::move(callback);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> callback) {
    if (Editable()) core_->onComplete = std::move(callback);
    return *this;
}
Tween& Tween::OnKill(std::function<void()> callback) {
    if (Editable()) core_->onKill = std::move(callback);
    return *this;
}

void Tween::Play() {
    if (!Editable() || core_->inSequence) return;
    // A completed core has its position at the end, so it must be rewound before it can run again.
    if (core_->complete) core_->RewindNow();
    core_->playing = true;
}
void Tween::Pause() {
    if (Editable() && !core_->inSequence) core_->playing = false;
}
void Tween::Restart() {
    if (!Editable() || core_->inSequence) return;
    core_->RewindNow();
    // RewindNow leaves the playing flag alone, so each caller sets it afterwards.
    core_->playing = true;
}
void Tween::Rewind() {
    if (!Editable() || core_->inSequence) return;
    core_->RewindNow();
    core_->playing = false;
}
void Tween::Complete() {
    if (Editable() && !core_->inSequence) core_->CompleteNow();
}
void Tween::Kill(bool complete) {
    if (!Editable()) return;
    // With auto-kill on, completing already kills the core; the KillNow below then returns at once
    // and the kill callback fires a single time. A tween inside a sequence can be killed but not
    // completed here.
    if (complete && !core_->inSequence) core_->CompleteNow();
    core_->KillNow();
}

SequenceCore* Sequence::sequence() const {
    // The cast holds because a Sequence is only built from a SequenceCore. Callers check Editable
    // first, as an empty handle gives null.
    return static_cast<SequenceCore*>(core_.get());
}

bool Sequence::Adopt(const Tween& tween) {
    if (!Editable() || core_->started) {
        Log::Warning("Sequence: entries can only be added before the sequence starts; entry ignored");
        return false;
    }
    const std::shared_ptr<TweenCore>& child = tween.core();
    // A tween may have only one driver, so one that already belongs to a sequence is refused, as
    // is the sequence itself.
    if (!child || child->killed || child->inSequence || child == core_) {
        Log::Warning("Sequence: the tween is empty, killed or already in a sequence; entry ignored");
        return false;
    }
    child->inSequence = true;
    child->playing = true;
    // Must happen before Add measures the child, since an endless one has no finite end on the
    // timeline.
    if (child->loops < 0) child->loops = 1;
    return true;
}

Sequence& Sequence::Append(const Tween& tween) {
    // After appending 2 seconds and then 1 second, the entries start at 0 and 2; a Join now would
    // also start at 2.
    if (Adopt(tween)) sequence()->Add({core_->duration, tween.core(), {}});
    return *this;
}
Sequence& Sequence::Join(const Tween& tween) {
    if (Adopt(tween)) sequence()->Add({sequence()->lastInsert, tween.core(), {}});
    return *this;
}
Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
    if (Adopt(tween)) sequence()->Add({std::max(0.0f, atSeconds), tween.core(), {}});
    return *this;
}
Sequence& Sequence::AppendInterval(float seconds) {
    // Leaves lastInsert alone, so a following Join still lines up with the last entry, not with
    // the gap.
    if (Editable() && !core_->started) core_->duration += std::max(0.0f, seconds);
    return *this;
}
Sequence& Sequence::PrependInterval(float seconds) {
    if (!Editable() || core_->started) return *this;
    seconds = std::max(0.0f, seconds);
    // Shifting every entry by the same amount keeps the list sorted by start, which playback
    // relies on.
    for (SequenceCore::Entry& entry : sequence()->entries)
        entry.start += seconds;
    sequence()->lastInsert += seconds;
    core_->duration += seconds;
    return *this;
}
Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    // Takes no time itself, but becomes the last entry, so a following Join starts with it.
    if (Editable() && !core_->started) sequence()->Add({core_->duration, nullptr, std::move(callback)});
    return *this;
}
Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
    if (Editable() && !core_->started)
        sequence()->Add({std::max(0.0f, atSeconds), nullptr, std::move(callback)});
    return *this;
}

} // namespace Engine
