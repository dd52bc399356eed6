#pragma once

#include "engine/object/Ref.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class TweenManager;

/// The state of one tween or sequence. Game code holds it through a `Tween` handle; the manager and
/// the sequences that contain it keep it alive until it is killed.
///
/// Timeline: `delay` seconds of waiting, then `loops` loops of `duration` seconds (-1: endless).
/// Callbacks run in this order within one advance: start (once, when the delay is over), then for each
/// loop that ended step-complete, then update, then on the last loop step-complete and complete.
class TweenCore {
public:
    virtual ~TweenCore() = default;

    /// Moves the timeline to `position` seconds from the start (delay included), applying the value and
    /// firing the callbacks of everything crossed on the way forward.
    void Goto(float position);
    /// Advances by `dt` seconds when playing.
    void Advance(float dt) {
        if (playing && !complete && !killed) Goto(position + dt);
    }
    /// Goes to the end (see Tween::Complete for endless loops).
    void CompleteNow();
    /// Marks it killed and fires the kill callback once.
    void KillNow();
    /// Back to the start of its timeline, applying the start value when it has run.
    void RewindNow();

    /// Seconds of one full run, delay included; negative when endless.
    [[nodiscard]] float fullDuration() const { return loops < 0 ? -1 : delay + duration * float(loops); }

    float duration = 0;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Unset;
    bool unscaled = false;
    bool autoKill = true;

    float position = 0; // seconds since the start of the timeline, delay included
    int loop = 0;       // the loop in progress
    bool playing = true;
    bool started = false;    // the delay is over and start values were captured
    bool startFired = false; // the start callback fires once per life, not again on restart
    bool complete = false;
    bool killed = false;
    bool inSequence = false;
    bool hasTarget = false;
    Ref<Object> target;

    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

protected:
    /// Applies the value at `local` seconds into loop `loopIndex` (already reversed for yoyo loops).
    virtual void ApplyAt(float local, int loopIndex) = 0;
    /// Called when the delay ends the first time: capture the start value.
    virtual void Begin() {}
    /// A new loop (or a replay) starts: sequences reset their children.
    virtual void ResetLoop() {}

    friend class SequenceCore;

private:
    void ApplyLoop(int loopIndex, float local);
};

/// A tween of a value of type `T` through a getter and a setter.
template <class T>
class ValueTweenCore final : public TweenCore {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;
    using Blend = T (*)(const T& from, const T& to, float eased, int loopIndex);

    ValueTweenCore(Getter getter, Setter setter, T end, Blend blend)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(end), blend_(blend) {}

    /// Starts from `from` instead of the getter's value when the delay ends.
    void SetStartValue(const T& from) {
        from_ = from;
        hasFrom_ = true;
    }

private:
    void Begin() override {
        if (!hasFrom_ && getter_) from_ = getter_();
        hasFrom_ = true;
    }
    void ApplyAt(float local, int loopIndex) override {
        const float t = duration > 0 ? local / duration : 1.0f;
        setter_(
            blend_(from_, end_, EvaluateEase(ease, t), loopType == LoopType::Incremental ? loopIndex : 0));
    }

    Getter getter_;
    Setter setter_;
    T from_{};
    T end_;
    Blend blend_;
    bool hasFrom_ = false;
};

/// A sequence: tweens and callbacks placed on one timeline.
class SequenceCore final : public TweenCore {
public:
    struct Entry {
        float start = 0;
        std::shared_ptr<TweenCore> tween; // null for a callback
        std::function<void()> callback;
    };
    std::vector<Entry> entries;
    float lastInsert = 0; // where a join places the next entry

    /// Places an entry, growing the sequence's duration to hold it.
    void Add(Entry entry);

private:
    void ApplyAt(float local, int loopIndex) override;
    void ResetLoop() override;

    float cursor_ = -1; // last local time rendered in this loop; callbacks fire when crossed forward
};

} // namespace Engine
