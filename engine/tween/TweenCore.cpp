/*
 * Moves tweens and sequences along their timelines. Goto turns an absolute position into a loop
 * index and a time within that loop, applies the value and fires the callbacks; completing is a
 * Goto to the end. A sequence receives its local time through ApplyAt and calls Goto on its
 * children, so nesting works by recursion. Callbacks may kill the core they run from, which is why
 * killed is tested again after them.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void TweenCore::ApplyLoop(int loopIndex, float local) {
    // Odd loops of a yoyo run backwards: with a duration of 2, a local time of 0.5 in loop 1 is
    // applied as 1.5.
    const bool backwards = loopType == LoopType::Yoyo && loopIndex % 2 == 1;
    ApplyAt(backwards ? duration - local : local, loopIndex);
}

void TweenCore::Goto(float to) {
    position = to;
    if (position < delay) return;
    if (!started) {
        started = true;
        Begin();
        // RewindNow clears started but not startFired, so a replay calls Begin again without
        // repeating the start callback.
        if (!startFired) {
            startFired = true;
            if (onStart) onStart();
            if (killed) return;
        }
    }
    // A loop of no length would spin forever when endless: it runs once.
    if (duration <= 0) [[unlikely]]
        loops = 1;
    // With a delay of 1, a duration of 2 and 3 loops, position 6 gives t = 5, loop 2 and local 1.
    // Position 7 gives t = 6 and finishes at the end of loop 2, not at the start of a loop 3.
    const float t = position - delay;
    int targetLoop;
    float local;
    bool finished = false;
    if (loops >= 0 && t >= duration * float(loops)) {
        targetLoop = std::max(0, loops - 1);
        local = duration;
        finished = true;
    } else {
        targetLoop = duration > 0 ? int(t / duration) : 0; // t >= 0: truncation is floor
        local = t - float(targetLoop) * duration;
    }
    if (targetLoop < loop) { // a sequence playing backwards through a child
        loop = targetLoop;
        complete = false;
    }
    // A long step may cross several loops. Each is applied at its end and reports its step before
    // the next begins, so none is skipped.
    while (loop < targetLoop) {
        ApplyLoop(loop, duration);
        if (onStepComplete) onStepComplete();
        if (killed) return;
        ++loop;
        ResetLoop();
    }
    if (!finished) complete = false;
    ApplyLoop(loop, local);
    if (onUpdate) onUpdate();
    // A repeated Goto at the end still applies the value and updates, but does not fire completion
    // twice.
    if (killed || !finished || complete) return;
    complete = true;
    if (onStepComplete) onStepComplete();
    if (killed) return;
    if (onComplete) onComplete();
    // A child stays alive because its sequence may loop or rewind and need it again.
    if (autoKill && !inSequence) KillNow();
}

void TweenCore::CompleteNow() {
    if (killed || complete) return;
    if (loops < 0) {
        // An endless tween ends with the loop in progress; a yoyo one finishes its way back, so it
        // stops where it began.
        int lastLoop = started ? loop : 0;
        // Even loops run forward. Stopped in loop 0, a yoyo gets loop 1 as its last and loops
        // becomes 2, which makes fullDuration finite for the Goto below.
        if (loopType == LoopType::Yoyo && lastLoop % 2 == 0) ++lastLoop;
        loops = lastLoop + 1;
    }
    Goto(fullDuration());
}

void TweenCore::KillNow() {
    if (killed) return;
    // Set before the callback, so a Kill made from inside it returns at once.
    killed = true;
    playing = false;
    if (onKill) onKill();
}

void TweenCore::RewindNow() {
    if (killed) return;
    // Before Begin has run there is nothing applied to undo.
    if (started) {
        loop = 0;
        ApplyLoop(0, 0);
    }
    position = 0;
    loop = 0;
    started = false;
    complete = false;
    ResetLoop();
}

void SequenceCore::Add(Entry entry) {
    lastInsert = entry.start;
    const float end = entry.start + (entry.tween ? std::max(0.0f, entry.tween->fullDuration()) : 0.0f);
    duration = std::max(duration, end);
    // Upper bound places an entry after those with the same start, so simultaneous entries run in
    // the order they were added.
    auto at = std::upper_bound(entries.begin(), entries.end(), entry.start,
                               [](float start, const Entry& e) { return start < e.start; });
    entries.insert(at, std::move(entry));
}

void SequenceCore::ResetLoop() {
    // A cursor below zero lets a callback placed at 0 count as crossed. Children keep their
    // started flag, so a new loop does not call Begin on them again.
    cursor_ = -1;
    for (Entry& entry : entries)
        if (entry.tween) {
            entry.tween->position = 0;
            entry.tween->loop = 0;
            entry.tween->complete = false;
        }
}

void SequenceCore::ApplyAt(float local, int) {
    // Entries are in start order; a callback fires when the playhead crosses it going forward.
    const float previous = cursor_;
    cursor_ = local;
    if (local >= previous) {
        for (Entry& entry : entries) {
            if (entry.tween) {
                if (!entry.tween->killed && local >= entry.start) entry.tween->Goto(local - entry.start);
            } else if (entry.callback && entry.start > previous && entry.start <= local) {
                entry.callback();
            }
            if (killed) return;
        }
    } else {
        // Going back, entries run in reverse order, so where two children drive the same value the
        // earlier one is applied last. Callbacks are skipped in this branch.
        for (auto it = entries.rbegin(); it != entries.rend(); ++it)
            if (it->tween && !it->tween->killed && it->tween->started)
                it->tween->Goto(std::max(0.0f, local - it->start));
    }
}

} // namespace Engine
