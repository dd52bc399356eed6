#pragma once

#include "engine/events/Delegate.h"

#include <string>
#include <vector>

namespace QuestEngine {

class IMission;
class IRequirement;
class ITask;

/// The code callbacks of a mission's state changes, used by its controller.
using MissionAction = Engine::Delegate<void(IMission*)>;

/// An ordered set of tasks run one at a time.
class IMission {
public:
    virtual ~IMission() = default;

    /// Called with the mission when it starts, progresses (a task completed) and completes.
    [[nodiscard]] virtual MissionAction& OnMissionStartedSceneAction() = 0;
    [[nodiscard]] virtual MissionAction& OnMissionProgressSceneAction() = 0;
    [[nodiscard]] virtual MissionAction& OnMissionCompleteSceneAction() = 0;

    /// Starts from the first task.
    virtual void StartMission() = 0;
    /// Announces completion.
    virtual void CompleteMision() = 0;
    /// The live tasks in order.
    [[nodiscard]] virtual std::vector<ITask*> Tasks() const = 0;
    /// The live requirements.
    [[nodiscard]] virtual std::vector<IRequirement*> Requirements() const = 0;
    /// True when every requirement holds (or there is none).
    [[nodiscard]] virtual bool isSatisfiedRequirements() const = 0;
    /// Goes on after a rewarding task; ignored unless such a task holds the mission.
    virtual void Continue() = 0;
    /// Confirms the running task.
    virtual void ConfirmTask() = 0;
    /// Starts the task after the current one, or completes the mission after the last.
    virtual void StartNextTask() = 0;
};

/// The text of a mission in debug lines: its component's text form, or "null".
std::string PayloadText(const IMission* mission);

} // namespace QuestEngine
