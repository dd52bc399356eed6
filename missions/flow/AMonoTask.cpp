/*
 * Runs one task by switching its entity on at the start and off at the end. `running_` is the
 * gate: StartTask opens it, and whichever of CompleteTask and StopTask comes first closes it, so a
 * run ends once. Completing hands out rewards and notifies, while stopping does neither. Start,
 * progress and completion are reported to the trace sink, the code callback, the scene event and
 * the game event, in that order.
 */
#include "missions/flow/AMonoTask.h"

#include "GameCore/tools/DebugStringExtensions.h"
#include "GameCore/tools/GameTrace.h"
#include "engine/core/Entity.h"
#include "engine/log/Log.h"

namespace QuestEngine {

using namespace GameCore::DebugStringExtensions;

bool AMonoTask::HaveRewards() const {
    // Counts list entries, null ones included. AMission uses the same answer to decide whether to
    // hold for Continue().
    return !_rewards.empty();
}

void AMonoTask::StartTask() {
    // Running before activation, so that a task completing from its own OnEnable is heard.
    running_ = true;
    entity().SetActive(true);
    // Lets each start be confirmed once more.
    _taskConfirmed = false;
    if (debug) Engine::Log::Info(mb(name()) + " " + a("StartTask"), this);
    if (GameCore::ITraceSink* trace = GameCore::GameTrace::sink) trace->StateChanged(*this, "started");
    onTaskStartedSceneAction_.Invoke(this);
    _onTaskStarted.Invoke(this);
    RaiseGameEvent(_onTaskStartedGameEvent, "_onTaskStartedGameEvent");
}

// Only reports; it neither checks nor changes the task's state.
void AMonoTask::ForwardProgress() {
    if (GameCore::ITraceSink* trace = GameCore::GameTrace::sink) trace->StateChanged(*this, "progress");
    onTaskProgressSceneAction_.Invoke(this);
    _onTaskProgress.Invoke(this);
    RaiseGameEvent(_onTaskProgressGameEvent, "_onTaskProgressGameEvent");
}

void AMonoTask::CompleteTask() {
    if (!running_) {
        if (debug)
            Engine::Log::Info(mb(name()) + " " + a("CompleteTask") + " ignored: the task is not running",
                              this);
        return;
    }
    // Cleared before the entity is switched off, so a second CompleteTask() set off by the
    // deactivation is ignored and rewards are not handed out twice.
    running_ = false;
    entity().SetActive(false);
    if (Arrow* arrow = _arrow.get()) arrow->Hide();
    // Done before the completion is announced, so listeners find the last rewards already filled
    // in.
    if (HaveRewards()) HandOutRewards();
    if (debug) Engine::Log::Info(mb(name()) + " " + a("CompleteTask"), this);
    if (GameCore::ITraceSink* trace = GameCore::GameTrace::sink) trace->StateChanged(*this, "complete");
    // A snapshot walk: the mission unregisters itself from inside this call.
    onTaskCompleteSceneAction_.Invoke(this);
    // The mission has handled the completion by now, so a Continue() wired to this event finds the
    // hold in place. Raised before the code callback, it would be ignored and the mission would
    // stay waiting.
    _onTaskComplete.Invoke(this);
    RaiseGameEvent(_onTaskCompleteGameEvent, "_onTaskCompleteGameEvent");
}

void AMonoTask::ConfirmeTask() {
    // Repeated confirmations in one run raise nothing. Confirming does not complete the task.
    if (_taskConfirmed) return;
    _taskConfirmed = true;
    if (debug) Engine::Log::Info(mb(name()) + " " + a("ConfirmeTask"), this);
    if (GameCore::ITraceSink* trace = GameCore::GameTrace::sink) trace->StateChanged(*this, "confirmed");
    _onTaskConfirmed.Invoke(this);
    RaiseGameEvent(_onTaskConfirmedGameEvent, "_onTaskConfirmedGameEvent");
}

void AMonoTask::StopTask() {
    // A task that has already completed or never started is left alone. AMission calls this when a
    // new run begins, and relies on no completion being raised.
    if (!running_) return;
    running_ = false;
    entity().SetActive(false);
    if (Arrow* arrow = _arrow.get()) arrow->Hide();
}

void AMonoTask::HandOutRewards() {
    if (RewardCountRuntimeSet* lastReward = _lastReward.get()) {
        std::vector<std::shared_ptr<RewardCount>> entries;
        // Null entries are left out: of a list holding A, null and B, only A and B are passed on.
        for (const std::shared_ptr<RewardCount>& entry : _rewards)
            if (entry) entries.push_back(entry);
        lastReward->CopyFrom(entries);
    } else {
        Engine::Log::Error(err("Task ") + mb(name()) + err(" has rewards but no _lastReward set"), this);
    }
    if (GameCore::BoolVariable* isMissionReward = _isMissionReward.get())
        isMissionReward->SetValue(true);
    else
        Engine::Log::Error(err("Task ") + mb(name()) + err(" has rewards but no _isMissionReward variable"),
                           this);
    // Raised last, so its listeners find the reward set and the flag already updated. The three
    // steps are independent: a missing reference is logged and the others still run.
    if (GameCore::GameEvent* getReward = _getReward.get())
        getReward->Raise();
    else
        Engine::Log::Error(err("Task ") + mb(name()) + err(" has rewards but no _getReward event"), this);
}

// `field` serves only the error text, naming the unset reference. A missing event does not stop
// the caller.
void AMonoTask::RaiseGameEvent(const Engine::Ref<GameEventITask>& event, const char* field) {
    if (GameEventITask* raised = event.get())
        raised->Raise(this);
    else
        Engine::Log::Error(err("Task ") + mb(name()) + err(" has no ") + so(field), this);
}

void AMonoTask::Describe(Engine::TypeBuilder<AMonoTask>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, _mainDescription);
    ENGINE_FIELD(t, _icon);
    ENGINE_FIELD(t, _shortDescription);
    ENGINE_FIELD(t, _rewards);
    ENGINE_FIELD(t, _onTaskStarted);
    ENGINE_FIELD(t, _onTaskProgress);
    ENGINE_FIELD(t, _onTaskComplete);
    ENGINE_FIELD(t, _onTaskConfirmed);
    ENGINE_FIELD(t, _lastReward);
    ENGINE_FIELD(t, _isMissionReward);
    ENGINE_FIELD(t, _onTaskStartedGameEvent);
    ENGINE_FIELD(t, _onTaskProgressGameEvent);
    ENGINE_FIELD(t, _onTaskCompleteGameEvent);
    ENGINE_FIELD(t, _onTaskConfirmedGameEvent);
    ENGINE_FIELD(t, _getReward);
    ENGINE_FIELD(t, _arrow);
    ENGINE_FIELD(t, debug);
    t.Operation("StartTask", &AMonoTask::StartTask);
    t.Operation("CompleteTask", &AMonoTask::CompleteTask);
    t.Operation("ConfirmeTask", &AMonoTask::ConfirmeTask);
    // These three go through setters, whereas the fields above are bound directly.
    t.Property("ShortDescription", &AMonoTask::SetShortDescription);
    t.Property("MainDescription", &AMonoTask::SetMainDescription);
    t.Property("Icon", &AMonoTask::SetIcon);
}

} // namespace QuestEngine
