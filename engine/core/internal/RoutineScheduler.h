#pragma once

#include "engine/object/Ref.h"
#include "engine/routines/Routine.h"

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Engine {

class Component;
class OperationInfo;
struct TimeState;

/// Runs the routines and the delayed calls of every component, on the main thread.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const TimeState& time) : time_(time) {}
    ~RoutineScheduler();

    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Component& owner);
    [[nodiscard]] size_t RunningCount() const;

    /// Resumes routines whose time, next-frame or condition wait is over (frame step 4).
    void ResumeFrameWaits();
    /// Resumes routines waiting for the end of the frame (frame step 5).
    void ResumeEndOfFrameWaits();

    void Invoke(Component& owner, std::string_view operation, float delay, float period, bool repeating);
    void CancelInvoke(const Component& owner, std::string_view operation);
    void CancelInvokes(const Component& owner);
    [[nodiscard]] bool IsInvoking(const Component& owner, std::string_view operation) const;
    [[nodiscard]] bool IsInvoking(const Component& owner) const;
    /// Fires the delayed calls that are due (frame step 4).
    void FireDueInvokes();

private:
    struct OwnerRoutines;
    // What the frame walk reads for every routine, kept dense (40 bytes); what only starting, stopping,
    // finishing and compacting need is in the parallel RecordKey.
    struct Record {
        Routine::Handle leaf; // the innermost routine the root awaits, as of its last suspension
        Ref<Component> owner;
        // A copy of the leaf's frame and timed waits as of its last suspension, so that a routine whose
        // wait is not over costs the walk nothing but its record: its own frame (a heap block of its
        // own, a miss in a crowd) is read only for the routines that resume and for condition and
        // end-of-frame waits.
        int64_t waitFrame = 0;
        double waitStart = 0;
        float waitLength = 0;
        Routine::Wait wait = Routine::Wait::None;
        bool stopped = false;
        bool waitsEndOfFrame = false; // the leaf's wait as of its last suspension
    };
    struct RecordKey {
        uint64_t id = 0;
        Routine::Handle root;               // empty once the routine's frames are destroyed
        OwnerRoutines* ownerList = nullptr; // valid while the record is not stopped
    };
    // Where an owner's records are in records_ (finished ones included until the next compaction).
    struct OwnerRoutines {
        std::vector<size_t> positions;
    };
    // One per resumption on the stack, innermost first (a routine may start others, which run at once).
    struct Resuming {
        size_t index;
        const Resuming* outer;
    };
    struct DelayedCall {
        Ref<Component> owner;
        const Component* ownerAddress = nullptr;
        std::string name;
        const OperationInfo* operation = nullptr;
        double due = 0;
        double period = 0;
        bool repeating = false;
        bool cancelled = false;
    };

    /// Whether a frame wait (time, next frame or condition) is over; an end-of-frame wait begun at the
    /// previous frame's end becomes one this frame's end resumes.
    bool IsReady(Routine::promise_type& leaf) const;
    /// Whether the record's copy of its wait tells, without the routine's frame, that the wait goes on.
    [[nodiscard]] bool SurelyWaiting(const Record& record) const;
    /// Copies the wait the record's leaf suspended on into the record.
    static void TakeWait(Record& record);
    /// A walk over the records begins: the routines it resumes see this scheduler's clock. Returns the
    /// clock of the walk it runs inside of, for EndWalk.
    [[nodiscard]] const TimeState* BeginWalk();
    /// The walk ends: the clock of the outer walk is back, the routine that walk resumes looks at its
    /// record afresh, and the outermost walk compacts.
    void EndWalk(const TimeState* outerClock);
    /// Resumes the record's routine where it waits; the caller holds walking_ above 0.
    void ResumeInWalk(size_t index);
    void Finish(size_t index);
    /// Whether the routine at `index` is being resumed further up the stack.
    [[nodiscard]] bool IsResuming(size_t index) const;
    void SetWaitsEndOfFrame(Record& record, bool waits);
    /// The position of the record with `id` (records are kept in id order), or none when it was
    /// compacted away.
    [[nodiscard]] std::optional<size_t> FindRecord(uint64_t id) const;
    void Cancel(DelayedCall& call);
    /// Positions in calls_ of the owner's calls, or null when it has none.
    [[nodiscard]] const std::vector<size_t>* CallsOf(const Component& owner) const;
    /// Drops finished records and cancelled calls once they make up half of their list (so that the
    /// cost stays constant per routine or call, however many run), and never during a walk.
    void Compact();

    const TimeState& time_;
    std::vector<Record> records_; // in start order; routines may start others: hold indices, not references
    std::vector<RecordKey> keys_; // keys_[i] belongs to records_[i]
    size_t finishedRecords_ = 0;
    size_t endOfFrameWaits_ = 0; // live records whose routine waits for the end of the frame
    // Stopping an owner's routines visits only its own records instead of every record, so that
    // deactivating a crowd stays linear. An entry goes when its owner's routines are stopped all at once
    // or when a compaction finds none of them running.
    std::unordered_map<const Component*, OwnerRoutines> byOwner_;
    std::vector<DelayedCall> calls_;
    size_t cancelledCalls_ = 0;
    // Where each owner's calls are in calls_ (cancelled ones included until the next compaction), so
    // that cancelling or asking about one owner's calls does not walk every pending call.
    std::unordered_map<const Component*, std::vector<size_t>> callsByOwner_;
    std::unordered_set<std::string> reportedUnknown_;
    uint64_t nextId_ = 1;
    int walking_ = 0; // > 0 while a walk over records_ or calls_ is on the stack
    const Resuming* resuming_ = nullptr;
};

} // namespace Engine
