#pragma once

#include "engine/object/Ref.h"
#include "engine/routines/Routine.h"

#include <deque>
#include <memory>
#include <string>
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
    struct Record {
        Routine::Handle root;
        Routine::Handle leaf; // the innermost routine root awaits, as of its last suspension
        Ref<Component> owner;
        const Component* ownerAddress = nullptr;
        uint64_t id = 0;
        bool running = false;
        bool stopped = false;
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

    bool IsReady(const Routine::promise_type& leaf, bool endOfFrame) const;
    void ResumeWhere(bool endOfFrame);
    void Resume(Record& record);
    void Finish(Record& record);
    void Cancel(DelayedCall& call);
    /// Drops finished records and cancelled calls once they make up half of their list (so that the
    /// cost stays constant per routine or call, however many run), and never during a walk.
    void Compact();

    const TimeState& time_;
    std::deque<Record> records_; // a deque: records started while a walk holds a reference keep theirs
    size_t finishedRecords_ = 0;
    std::vector<DelayedCall> calls_;
    size_t cancelledCalls_ = 0;
    std::unordered_set<std::string> reportedUnknown_;
    uint64_t nextId_ = 1;
    int walking_ = 0; // > 0 while a walk over records_ or calls_ is on the stack
};

} // namespace Engine
