#pragma once

#include "GameCore/variables/IntVariable.h"
#include "engine/object/Ref.h"
#include "missions/flow/AMissionController.h"

namespace QuestEngine {

/// Runs the story chain: the mission numbered by `_storyMissionNumber` (from 1), and after its
/// completion the next one. The number is a savable variable, so the chain goes on across restarts; it
/// only grows. Past the last mission nothing is offered.
class StoryMissionController : public AMissionController {
public:
    /// The mission at position number − 1, or null when all are completed or the number is invalid
    /// (≤ 0, logged once per value).
    [[nodiscard]] IMission* Current() const override;
    /// A current mission exists and its requirements hold.
    [[nodiscard]] bool CheckRequriments() override;
    /// Starts the current mission; when there is none or its requirements fail, raises `_onComplete`
    /// and starts nothing.
    void ChooseMission() override;
    /// The number is past the last mission.
    [[nodiscard]] bool AllMiisoncompleted() const;

    Engine::Ref<GameCore::IntVariable> _storyMissionNumber;

    static void Describe(Engine::TypeBuilder<StoryMissionController>& t);

protected:
    /// Advances the number, then the base completion.
    void OnMissionComplete(IMission* mission) override;

private:
    [[nodiscard]] int Number() const;

    mutable int reportedInvalidNumber_ = 1; // the last invalid number logged (1 is valid)
};

} // namespace QuestEngine
