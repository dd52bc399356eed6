#pragma once

#include "engine/object/Ref.h"
#include "engine/routines/Routine.h"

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
    void Compact();

    const TimeState& time_;
    std::vector<std::unique_ptr<Record>> records_;
    std::vector<DelayedCall> calls_;
    std::unordered_set<std::string> reportedUnknown_;
    uint64_t nextId_ = 1;
    int walking_ = 0; // > 0 while a walk over records_ or calls_ is on the stack
};

} // namespace Engine
