#pragma once

#include "engine/events/Delegate.h"
#include "engine/media/Sprite.h"

#include <string>

namespace QuestEngine {

class ITask;

/// The code callbacks of a task's state changes, used by the mission that runs it.
using TaskAction = Engine::Delegate<void(ITask*)>;

/// One step of a mission, as the mission, the HUD and the tutorial see it.
class ITask {
public:
    virtual ~ITask() = default;

    [[nodiscard]] virtual std::string ShortDescription() const = 0;
    virtual void SetShortDescription(std::string text) = 0;
    [[nodiscard]] virtual std::string MainDescription() const = 0;
    virtual void SetMainDescription(std::string text) = 0;
    [[nodiscard]] virtual Engine::Sprite* Icon() const = 0;
    virtual void SetIcon(Engine::Sprite* icon) = 0;
    /// True when completing the task hands out rewards (and holds the mission until it continues).
    [[nodiscard]] virtual bool HaveRewards() const = 0;
    /// How far the task is, from 0 to 1.
    [[nodiscard]] virtual float progress() = 0;

    /// Called with the task when it starts, progresses and completes (before its scene and game events).
    [[nodiscard]] virtual TaskAction& OnTaskStartedSceneAction() = 0;
    [[nodiscard]] virtual TaskAction& OnTaskProgressSceneAction() = 0;
    [[nodiscard]] virtual TaskAction& OnTaskCompleteSceneAction() = 0;

    virtual void StartTask() = 0;
    virtual void CompleteTask() = 0;
    virtual void ConfirmeTask() = 0;
};

/// The text of a task in debug lines: its component's text form, or "null".
std::string PayloadText(const ITask* task);

} // namespace QuestEngine
