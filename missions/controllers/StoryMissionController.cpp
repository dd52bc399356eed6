/*
 * Maps a saved number, counted from 1, to a position in `_missions` and runs the mission found
 * there. Queries read the number each time, so a changed variable takes effect at once. Completion
 * raises the number before anyone is told of it.
 */
#include "missions/controllers/StoryMissionController.h"

#include "GameCore/tools/DebugStringExtensions.h"
#include "engine/log/Log.h"

namespace QuestEngine {

using namespace GameCore::DebugStringExtensions;

int StoryMissionController::Number() const {
    GameCore::IntVariable* number = _storyMissionNumber.get();
    if (!number) {
        // 0 marks the missing variable as logged, which keeps frequent queries from repeating the
        // error.
        if (reportedInvalidNumber_ != 0) {
            reportedInvalidNumber_ = 0;
            Engine::Log::Error(err("Story controller ") + mb(name()) +
                                   err(" has no _storyMissionNumber; it offers no story mission"),
                               this);
        }
        return 0;
    }
    return number->value();
}

bool StoryMissionController::AllMiisoncompleted() const {
    // With five missions, number 5 is still the last one to play and 6 means done.
    return MissionsCount() < Number();
}

IMission* StoryMissionController::Current() const {
    const int number = Number();
    if (number <= 0) {
        if (_storyMissionNumber && reportedInvalidNumber_ != number) {
            reportedInvalidNumber_ = number;
            Engine::Log::Error(err("Story controller ") + mb(name()) + err(": the story mission number is ") +
                                   std::to_string(number) +
                                   err("; numbers start at 1, so no story mission is offered"),
                               this);
        }
        return nullptr;
    }
    if (number > MissionsCount()) return nullptr;
    // Indexes `_missions` itself, not Missions(), which drops dead references and would shift the
    // later numbers.
    return _missions[static_cast<size_t>(number - 1)].get();
}

bool StoryMissionController::CheckRequriments() {
    IMission* mission = Current();
    return mission && mission->isSatisfiedRequirements();
}

void StoryMissionController::ChooseMission() {
    // An invalid number does not count as all completed; CheckRequriments() catches it, since
    // Current() is then null.
    if (AllMiisoncompleted() || !CheckRequriments()) {
        if (debug)
            Engine::Log::Info(mb(name()) + " " + a("ChooseMission") + ": no story mission to run now", this);
        _onComplete.Invoke();
        return;
    }
    _current = Current();
    AMissionController::ChooseMission();
}

void StoryMissionController::OnMissionComplete(IMission* mission) {
    // Advancing first lets a listener that chooses again during the base call get the next
    // mission: after mission 3 it finds number 4.
    if (GameCore::IntVariable* number = _storyMissionNumber.get()) number->ApplyChange(1);
    AMissionController::OnMissionComplete(mission);
}

void StoryMissionController::Describe(Engine::TypeBuilder<StoryMissionController>& t) {
    t.Base<AMissionController>();
    ENGINE_FIELD(t, _storyMissionNumber);
}

} // namespace QuestEngine
