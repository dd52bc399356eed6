/*
 * Runs the coroutines and delayed calls of components. Start runs a routine up to its first wait;
 * after that ResumeFrameWaits and ResumeEndOfFrameWaits go over the records in starting order and
 * resume those whose wait is over, while FireDueInvokes does the same for delayed calls. Records
 * and calls are addressed by index, so while walking_ is above 0 entries are only marked as
 * stopped or cancelled, and Compact removes them once no walk is on the stack. records_ and keys_
 * are parallel: one index means the same routine in both.
 */
#include "engine/core/internal/RoutineScheduler.h"

#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeRegistry.h"

#include <algorithm>

namespace Engine {

namespace {
// Accumulated frame times drift by tiny amounts; a wait this close to its length counts as over.
constexpr double kTimeTolerance = 1e-6;

// The innermost awaited routine is the one that is suspended and must be resumed: if A awaits B
// and B awaits C, this returns C.
Routine::Handle LeafHandle(Routine::Handle root) {
    Routine::Handle h = root;
    while (h.promise().child)
        h = h.promise().child;
    return h;
}
} // namespace

RoutineScheduler::~RoutineScheduler() {
    // Only roots are destroyed, since a root's frame owns the routines it awaits; an empty root
    // was destroyed by Finish.
    for (RecordKey& key : keys_)
        if (key.root) key.root.destroy();
}

// An invalid or already finished routine gives an empty handle and no record. The first step runs
// before this returns, so the handle may name a routine that is over already.
RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    if (!routine.valid() || routine.done()) return {};
    const size_t index = records_.size();
    Record& r = records_.emplace_back();
    const Routine::Handle root = routine.release();
    r.leaf = root;
    r.owner = Ref<Component>(&owner);
    OwnerRoutines& mine = byOwner_[&owner];
    mine.positions.push_back(index);
    const RoutineHandle handle{nextId_++};
    // Ids only grow and are appended, which keeps keys_ sorted for FindRecord. The key stores the
    // address of the owner's entry, so byOwner_ must not move its values when it grows.
    keys_.push_back(RecordKey{handle.id, root, &mine});
    const TimeState* outerClock = BeginWalk();
    ResumeInWalk(index);
    EndWalk(outerClock);
    return handle;
}

// Binary search by id; a routine that Compact has dropped is simply not found.
std::optional<size_t> RoutineScheduler::FindRecord(uint64_t id) const {
    auto it = std::lower_bound(keys_.begin(), keys_.end(), id,
                               [](const RecordKey& k, uint64_t wanted) { return k.id < wanted; });
    if (it == keys_.end() || it->id != id) return std::nullopt;
    return static_cast<size_t>(it - keys_.begin());
}

// Raising walking_ holds off Compact, so indices stay valid. The clock in use before is returned
// and must be handed to EndWalk, which lets walks nest.
const TimeState* RoutineScheduler::BeginWalk() {
    ++walking_;
    return std::exchange(Routine::promise_type::resumption.clock, &time_);
}

void RoutineScheduler::EndWalk(const TimeState* outerClock) {
    Routine::promise_type::resumption.clock = outerClock;
    // A nested walk has cleared this flag for its own routines. Setting it again sends the outer
    // ResumeInWalk, if there is one, down its full check instead of the short path.
    Routine::promise_type::resumption.reshaped = true;
    --walking_;
    if (walking_ == 0) Compact();
}

// Resumes one record between BeginWalk and EndWalk, then brings the record into line with what the
// routine did: it waits again, awaits another routine, has finished or was stopped.
inline void RoutineScheduler::ResumeInWalk(size_t index) {
    // Which records are running is kept on the stack, not in them, so that a walk in which nothing but
    // the routines' own frames changes writes nothing to the records.
    Resuming self{index, resuming_};
    resuming_ = &self;
    Routine::promise_type::Resumption& resumption = Routine::promise_type::resumption;
    resumption.reshaped = false;
    records_[index].leaf.resume();
    resuming_ = self.outer;
    // The routine may have started others: the list may have moved.
    Record& record = records_[index];
    // Most resumptions end in a wait of the same routine that began no end-of-frame wait, and the
    // record holds (the walks clear `waitsEndOfFrame` before resuming).
    if (!resumption.reshaped) [[likely]] {
        TakeWait(record);
        return;
    }
    // The root's frame still exists even if the routine stopped itself, because Finish leaves a
    // running frame alone.
    const Routine::Handle root = keys_[index].root;
    if (!record.stopped && !root.done()) {
        const Routine::Handle leaf = LeafHandle(root);
        if (leaf != record.leaf) record.leaf = leaf;
        TakeWait(record);
        const bool waitsEndOfFrame = leaf.promise().wait == Routine::Wait::EndOfFrame;
        if (waitsEndOfFrame != record.waitsEndOfFrame) SetWaitsEndOfFrame(record, waitsEndOfFrame);
    } else {
        // Now that the routine is off the resuming_ chain, this call can destroy a frame that an
        // earlier Finish had to leave.
        Finish(index);
    }
}

// Nested resumptions form a chain through the stack, so a routine that started another is found
// here as well as the innermost one.
bool RoutineScheduler::IsResuming(size_t index) const {
    for (const Resuming* r = resuming_; r; r = r->outer)
        if (r->index == index) return true;
    return false;
}

// Keeps endOfFrameWaits_ equal to the number of records with the flag set, which lets
// ResumeEndOfFrameWaits return early when it is 0.
void RoutineScheduler::SetWaitsEndOfFrame(Record& record, bool waits) {
    if (record.waitsEndOfFrame == waits) return;
    record.waitsEndOfFrame = waits;
    if (waits)
        ++endOfFrameWaits_;
    else
        --endOfFrameWaits_;
}

// Works in two stages when the routine is running: the first call only marks it stopped, and
// ResumeInWalk calls again once it has suspended. finishedRecords_ counts a record only when its
// frame is gone, the same condition under which Compact drops it.
void RoutineScheduler::Finish(size_t index) {
    Routine::promise_type::resumption.reshaped = true;
    Record& record = records_[index];
    SetWaitsEndOfFrame(record, false);
    record.stopped = true;
    // The root is cleared before the frame is destroyed, so a destructor in that frame that leads
    // back here finds nothing left to destroy.
    if (keys_[index].root && !IsResuming(index)) {
        // Destroying the root frame destroys the routines it awaits, which its frame owns.
        Routine::Handle root = std::exchange(keys_[index].root, {});
        record.leaf = {};
        root.destroy();
        ++finishedRecords_;
    }
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (const std::optional<size_t> index = FindRecord(handle.id); index && !records_[*index].stopped)
        Finish(*index);
    if (walking_ == 0) Compact();
}

void RoutineScheduler::StopAll(const Component& owner) {
    auto it = byOwner_.find(&owner);
    if (it == byOwner_.end()) return;
    // The list is taken out first, so nothing that runs while frames are destroyed can change it
    // under the loop. Keys still hold the address of the erased entry, but Compact reads it only
    // for records that are not stopped.
    const std::vector<size_t> positions = std::move(it->second.positions);
    byOwner_.erase(it);
    for (size_t position : positions)
        if (!records_[position].stopped) Finish(position);
    if (walking_ == 0) Compact();
}

size_t RoutineScheduler::RunningCount() const {
    return std::count_if(records_.begin(), records_.end(), [](const Record& r) { return !r.stopped; });
}

// Copies the wait out of the coroutine frame, so later walks can pass over a waiting routine
// without touching that frame. Start and length are meaningful only for the two timed waits.
inline void RoutineScheduler::TakeWait(Record& record) {
    const Routine::promise_type& leaf = record.leaf.promise();
    record.wait = leaf.wait;
    record.waitFrame = leaf.waitFrame;
    if (leaf.wait == Routine::Wait::Seconds || leaf.wait == Routine::Wait::SecondsRealtime) {
        record.waitStart = leaf.waitStart;
        record.waitLength = leaf.waitLength;
    }
}

inline bool RoutineScheduler::SurelyWaiting(const Record& record) const {
    // The same tests as IsReady makes on the frame; the other kinds of wait are told there.
    const bool laterFrame = time_.frameCount > record.waitFrame;
    switch (record.wait) {
    case Routine::Wait::NextFrame:
        return !laterFrame;
    case Routine::Wait::Seconds:
        return !(laterFrame && time_.time - record.waitStart + kTimeTolerance >= double(record.waitLength));
    case Routine::Wait::SecondsRealtime:
        return !(laterFrame &&
                 time_.unscaledTime - record.waitStart + kTimeTolerance >= double(record.waitLength));
    default:
        return false;
    }
}

inline bool RoutineScheduler::IsReady(Routine::promise_type& leaf) const {
    // Every wait but the end of the frame's lasts at least until the frame after the one it began in.
    const bool laterFrame = time_.frameCount > leaf.waitFrame;
    if (leaf.wait == Routine::Wait::NextFrame) [[likely]]
        return laterFrame;
    switch (leaf.wait) {
    case Routine::Wait::NextFrame:
        return laterFrame;
    case Routine::Wait::Seconds:
        return laterFrame && time_.time - leaf.waitStart + kTimeTolerance >= double(leaf.waitLength);
    case Routine::Wait::SecondsRealtime:
        return laterFrame && time_.unscaledTime - leaf.waitStart + kTimeTolerance >= double(leaf.waitLength);
    case Routine::Wait::Until:
        // A missing condition counts as met.
        return laterFrame && (!leaf.until || (*leaf.until)());
    case Routine::Wait::EndOfFrame:
        // An end-of-frame wait begun during the previous frame's end may resume at this frame's end.
        if (leaf.waitInEndOfFrame) leaf.waitInEndOfFrame = false;
        return false;
    case Routine::Wait::None:
        // Wait::None marks a routine that is being resumed, so a nested walk does not resume it
        // again.
        return false;
    }
    return false;
}

void RoutineScheduler::ResumeFrameWaits() {
    const TimeState* outerClock = BeginWalk();
    // Routines started during this walk have run already; they wait at least for the next frame.
    const size_t count = records_.size();
    for (size_t i = 0; i < count; ++i) {
        const Record& record = records_[i];
        // The cheap test comes first, so the record of a destroyed owner is finished here only
        // once its wait may be over.
        if (record.stopped || SurelyWaiting(record)) continue;
        if (!record.owner) [[unlikely]] {
            Finish(i); // the owner was destroyed
            continue;
        }
        Routine::promise_type& leaf = record.leaf.promise();
        if (!IsReady(leaf)) continue;
        // Cleared before resuming; the routine sets its next wait itself.
        leaf.wait = Routine::Wait::None;
        ResumeInWalk(i);
    }
    EndWalk(outerClock);
}

void RoutineScheduler::ResumeEndOfFrameWaits() {
    if (endOfFrameWaits_ == 0) return;
    const TimeState* outerClock = BeginWalk();
    const size_t count = records_.size();
    for (size_t i = 0; i < count; ++i) {
        if (records_[i].stopped) continue;
        if (!records_[i].owner) {
            Finish(i); // the owner was destroyed
            continue;
        }
        Routine::promise_type& leaf = records_[i].leaf.promise();
        // waitInEndOfFrame holds the routine back until a frame walk has cleared the mark in
        // IsReady.
        if (leaf.wait != Routine::Wait::EndOfFrame || leaf.waitInEndOfFrame) continue;
        leaf.wait = Routine::Wait::None;
        // Must come before the resumption, since the short path in ResumeInWalk leaves this flag
        // and its count as they are.
        SetWaitsEndOfFrame(records_[i], false);
        ResumeInWalk(i);
        // A routine that waits for the end of the frame again from inside this walk resumes next frame.
        if (const Record& record = records_[i]; !record.stopped) {
            // Marked at the end of frame 5, the wait is unmarked by the frame walk of frame 6 and
            // resumes at the end of frame 6.
            Routine::promise_type& next = record.leaf.promise();
            if (next.wait == Routine::Wait::EndOfFrame) next.waitInEndOfFrame = true;
        }
    }
    EndWalk(outerClock);
}

// Call only while walking_ is 0, since indices change. Each list is rebuilt once at least half of
// it is dead, which keeps the cost per removal low: of 10 records, 4 finished ones stay and 5
// trigger the pass.
void RoutineScheduler::Compact() {
    if (finishedRecords_ > 0 && finishedRecords_ * 2 >= records_.size()) {
        // No walk is on the stack, so no record is running.
        size_t kept = 0;
        for (size_t i = 0; i < records_.size(); ++i) {
            if (records_[i].stopped && !keys_[i].root) continue;
            if (kept != i) {
                // Moving survivors down in order keeps the ids sorted and the starting order
                // intact.
                records_[kept] = records_[i];
                keys_[kept] = keys_[i];
            }
            ++kept;
        }
        records_.resize(kept);
        keys_.resize(kept);
        finishedRecords_ = 0;
        // Every position may have shifted, so the owner lists are refilled from the surviving
        // keys. Entries are emptied rather than erased at first, because the keys point at them.
        for (auto& [owner, list] : byOwner_)
            list.positions.clear();
        for (size_t i = 0; i < records_.size(); ++i)
            if (!records_[i].stopped) keys_[i].ownerList->positions.push_back(i);
        std::erase_if(byOwner_, [](const auto& entry) { return entry.second.positions.empty(); });
    }
    if (cancelledCalls_ > 0 && cancelledCalls_ * 2 >= calls_.size()) {
        std::erase_if(calls_, [](const DelayedCall& c) { return c.cancelled; });
        cancelledCalls_ = 0;
        callsByOwner_.clear();
        for (size_t i = 0; i < calls_.size(); ++i)
            callsByOwner_[calls_[i].ownerAddress].push_back(i);
    }
}

// Resolves the operation once, taking the first overload without parameters, so firing needs no
// lookup by name. An unknown operation is logged once per type and name, then ignored.
void RoutineScheduler::Invoke(Component& owner, std::string_view operation, float delay, float period,
                              bool repeating) {
    const TypeInfo* type = TypeRegistry::Instance().Find(owner.typeName());
    const OperationInfo* op = nullptr;
    if (type)
        for (const OperationInfo* candidate : type->FindOperations(operation))
            if (candidate->parameters().empty()) {
                op = candidate;
                break;
            }
    if (!op) {
        std::string key = std::string(owner.typeName()) + "." + std::string(operation);
        if (reportedUnknown_.insert(key).second)
            Log::Error("Trying to Invoke method: " + std::string(owner.typeName()) + "." +
                           std::string(operation) +
                           " couldn't be called: it is not an operation without parameters of this type.",
                       &owner);
        return;
    }
    if (repeating && period <= 0) {
        Log::Error("InvokeRepeating of " + std::string(operation) +
                       " needs a period above 0; it is called once instead.",
                   &owner);
        repeating = false;
    }
    // The position is noted before the call is appended, so the current size is its index.
    callsByOwner_[&owner].push_back(calls_.size());
    // A negative delay counts as 0: at time 3.0 a delay of -1 is due at 3.0. The plain address
    // serves as the key in callsByOwner_, while the Ref tells whether the owner still exists.
    calls_.push_back(DelayedCall{Ref<Component>(&owner), &owner, std::string(operation), op,
                                 time_.time + std::max(0.0f, delay), period, repeating, false});
}

// Only marks the call, so the positions of the others hold. Callers must check that it is not
// cancelled yet, or it would be counted twice.
void RoutineScheduler::Cancel(DelayedCall& call) {
    call.cancelled = true;
    ++cancelledCalls_;
}

const std::vector<size_t>* RoutineScheduler::CallsOf(const Component& owner) const {
    const auto it = callsByOwner_.find(&owner);
    return it != callsByOwner_.end() ? &it->second : nullptr;
}

void RoutineScheduler::CancelInvoke(const Component& owner, std::string_view operation) {
    if (const std::vector<size_t>* positions = CallsOf(owner))
        for (size_t position : *positions)
            if (DelayedCall& call = calls_[position]; !call.cancelled && call.name == operation) Cancel(call);
    // Compacting waits until after the loop because it rebuilds the very list the loop reads.
    if (walking_ == 0) Compact();
}

void RoutineScheduler::CancelInvokes(const Component& owner) {
    if (const auto it = callsByOwner_.find(&owner); it != callsByOwner_.end()) {
        for (size_t position : it->second)
            if (DelayedCall& call = calls_[position]; !call.cancelled) Cancel(call);
        // None of the owner's calls is pending any more, so its whole entry can go.
        callsByOwner_.erase(it);
    }
    if (walking_ == 0) Compact();
}

// Fired and cancelled calls stay listed until Compact, hence the test of the flag.
bool RoutineScheduler::IsInvoking(const Component& owner, std::string_view operation) const {
    const std::vector<size_t>* positions = CallsOf(owner);
    return positions && std::any_of(positions->begin(), positions->end(), [&](size_t position) {
               return !calls_[position].cancelled && calls_[position].name == operation;
           });
}

bool RoutineScheduler::IsInvoking(const Component& owner) const {
    const std::vector<size_t>* positions = CallsOf(owner);
    return positions && std::any_of(positions->begin(), positions->end(),
                                    [&](size_t position) { return !calls_[position].cancelled; });
}

void RoutineScheduler::FireDueInvokes() {
    ++walking_;
    // Calls scheduled while firing wait at least for the next frame.
    const size_t count = calls_.size();
    for (size_t i = 0; i < count; ++i) {
        if (calls_[i].cancelled || calls_[i].due > time_.time + kTimeTolerance) continue;
        Component* owner = calls_[i].owner.get();
        if (!owner) {
            Cancel(calls_[i]);
            continue;
        }
        const OperationInfo* op = calls_[i].operation;
        // The call is moved on or cancelled before the operation runs, so the operation can cancel
        // or query it and see its new state. A late repeating call fires once per pass: with a
        // period of 0.1, due at 1.0 and a time of 1.35, it fires once, becomes due at 1.1 and
        // fires again in the next pass.
        if (calls_[i].repeating)
            calls_[i].due += calls_[i].period;
        else
            Cancel(calls_[i]);
        op->InvokeWithoutArguments(*owner); // may add calls: calls_ may reallocate, so no reference is kept
    }
    --walking_;
    if (walking_ == 0) Compact();
}

} // namespace Engine
