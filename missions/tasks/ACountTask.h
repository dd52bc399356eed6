#pragma once

#include "GameCore/references/StringReference.h"
#include "GameCore/references/TransformRuntimeSet.h"
#include "GameCore/variables/TransformVariable.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "missions/flow/AMonoTask.h"
#include "spawning/spawners/SectorSpawner.h"

#include <string>

namespace QuestEngine {

/// The base of tasks that count events up to `_count`: on start it spawns `_count` targets around the
/// player (the `SectorSpawner` on its own entity), lights their outlines, guides the arrow to the
/// nearest one, and spawns the missing targets again every `_timeFromEndTask` seconds, closer to the
/// player the further the task has come.
///
/// Its repeating calls (`CheckTarget` every second when `_autoUpdateTargets`, `SpawnFromHelp`) run
/// from the start until the task ends, however it ends: its own count, an outside `CompleteTask`, or
/// its mission stopping it. A `_count` of 0 or less completes the task as soon as it has started.
class ACountTask : public AMonoTask {
public:
    /// `currentCount` ÷ `_count`, at most 1; 1 when `_count` is 0 or less.
    [[nodiscard]] float progress() override;
    /// Resets the count, writes the description, runs the base start, spawns and outlines the targets,
    /// aims the arrow and starts the repeating calls.
    void StartTask() override;
    /// Stops the repeating calls, then completes as every task does.
    void CompleteTask() override;

    /// Rewrites `ShortDescription` from the count.
    virtual void UpdateShortDescritpoion() = 0;
    /// Aims the arrow at the target nearest to the player, or hides it when there is none. Does nothing
    /// without a target set or a player.
    void CheckTarget();
    /// Spawns the missing number of targets within `1 - progress` of the spawner's radius.
    void SpawnFromHelp();

    /// Counted so far in the current run.
    [[nodiscard]] int CurrentCount() const { return currentCount; }
    /// The display name of the targets: the name of the string variable `_spawnKey` refers to (its
    /// constant when it refers to none).
    [[nodiscard]] std::string TargetsName() const;

    int _count = 0;
    Engine::Ref<GameCore::TransformRuntimeSet> _runtimeSet;
    Engine::Ref<GameCore::TransformVariable> _playerTransform;
    bool _autoUpdateTargets = false;
    GameCore::StringReference _spawnKey;
    float _timeFromEndTask = 60.0f;      ///< seconds between help spawns
    Engine::Ref<SectorSpawner> _spawner; ///< the entity's own spawner when unset

    static void Describe(Engine::TypeBuilder<ACountTask>& t);

protected:
    /// Counts one event: + 1, then the progress step.
    void ForwardProgress() override;
    /// After `currentCount` changed: the description, the arrow, the progress notification, and the
    /// end of the task once the count is reached or passed.
    void ReportCount();
    /// Stops the repeating calls and completes the task.
    void EndTask();

    void Awake() override;
    void OnDisable() override;

    int currentCount = 0;

private:
    void CancelTimers();
    [[nodiscard]] SectorSpawner* Spawner();
};

} // namespace QuestEngine
