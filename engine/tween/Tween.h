#pragma once

#include "engine/tween/Ease.h"
#include "engine/tween/TweenCore.h"

#include <functional>
#include <memory>

namespace Engine {

class Object;

/// A handle to a tween or a sequence. Handles stay safe after the tween ended or was killed: every
/// operation on a dead tween does nothing and every query reads "not active". An empty handle
/// (default-constructed) behaves the same. Setters return the handle for chaining.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}

    /// Alive: not killed (a completed tween kept with SetAutoKill(false) is still active).
    [[nodiscard]] bool IsActive() const { return core_ && !core_->killed; }
    [[nodiscard]] bool IsPlaying() const { return IsActive() && core_->playing && !core_->complete; }
    [[nodiscard]] bool IsComplete() const { return core_ && core_->complete; }
    /// Seconds of one loop.
    [[nodiscard]] float duration() const { return core_ ? core_->duration : 0; }
    /// Seconds since the timeline began, delay included.
    [[nodiscard]] float elapsed() const { return core_ ? core_->position : 0; }
    [[nodiscard]] int completedLoops() const;

    // Settings; take effect until the tween starts (ease and callbacks at any time).

    Tween& SetEase(Ease ease);
    /// Seconds of waiting before it begins (the start callback fires when it really begins).
    Tween& SetDelay(float seconds);
    /// `count` loops (-1: endless, 0 behaves as 1) of the given kind.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    /// True: advances in unscaled time (runs at a time scale of 0).
    Tween& SetUpdate(bool unscaledTime);
    /// False: stays alive after completing, so that it can be played again.
    Tween& SetAutoKill(bool autoKill);
    /// Binds it to an object: it is killed when the object is destroyed.
    Tween& SetTarget(Object* target);
    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnStepComplete(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);

    // Control.

    /// Resumes; a completed tween kept alive replays from the start.
    void Play();
    void Pause();
    /// Back to the start (delay included) and playing.
    void Restart();
    /// Back to the start value, paused.
    void Rewind();
    /// Jumps to the end, firing the callbacks. An endless tween ends at the end of the loop in
    /// progress (a yoyo one at the end of its way back, where it began).
    void Complete();
    /// Kills it (completing it first when asked). Killing twice is harmless.
    void Kill(bool complete = false);

    [[nodiscard]] const std::shared_ptr<TweenCore>& core() const { return core_; }
    bool operator==(const Tween& other) const { return core_ == other.core_; }

protected:
    [[nodiscard]] bool Editable() const;

    std::shared_ptr<TweenCore> core_;
};

/// Tweens and callbacks on one timeline. A tween added to a sequence is driven by it alone (its own
/// unscaled flag and target are ignored; the sequence's count). Entries can be added until the sequence
/// starts. Endless loops inside a sequence run once.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<SequenceCore> core) : Tween(core) {}

    /// At the current end.
    Sequence& Append(const Tween& tween);
    /// At the start of the entry added last.
    Sequence& Join(const Tween& tween);
    /// At `atSeconds` from the sequence's start.
    Sequence& Insert(float atSeconds, const Tween& tween);
    /// Seconds of nothing at the current end.
    Sequence& AppendInterval(float seconds);
    /// Seconds of nothing at the start, pushing everything later.
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

private:
    [[nodiscard]] SequenceCore* sequence() const;
    bool Adopt(const Tween& tween);
};

} // namespace Engine
