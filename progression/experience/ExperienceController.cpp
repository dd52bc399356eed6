/*
 * Keeps experience and level in two shared variables and applies the rule that turns one into the
 * other. `AddExperience(int)` does the work: it sums, compares with the current level's maximum,
 * raises the level at most once, stores the rest and reports the filled fraction. The maximum
 * comes from `MaxExperienceOf`, called directly or through `MaxExpbyLevel`, which also logs a
 * missing or too low level.
 */
#include "progression/experience/ExperienceController.h"

#include "GameCore/tools/DebugStringExtensions.h"
#include "engine/log/Log.h"
#include "engine/text/Format.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace QuestEngine {

using namespace GameCore::DebugStringExtensions;

// Level 1 needs 10, level 2 needs 34 (12 × 2 + 10) and level 3 needs 46. The result is at least
// 10, so callers can divide by it.
int ExperienceController::MaxExperienceOf(int level) {
    if (level <= 1) return 10;
    // 12 × level + 10 stays positive and within int for every level an int can hold.
    const int64_t max = int64_t{12} * level + 10;
    // From level 178,956,970 up the sum passes the int maximum and is capped there.
    return static_cast<int>(std::min<int64_t>(max, std::numeric_limits<int>::max()));
}

int ExperienceController::PlayerLevel() {
    GameCore::IntVariable* level = _playerLevel.get();
    if (!level) return 1;
    return level->value();
}

int ExperienceController::MaxExpbyLevel() {
    const int level = PlayerLevel();
    if (!_playerLevel)
        Engine::Log::Error(
            err("ExperienceController ") + mb(name()) +
                err(": _playerLevel is not set; the curve reads level 1. Assign the player level."),
            this);
    else if (level < 1)
        Engine::Log::Error(Engine::Format("ExperienceController {0}: the player level {1} is not on the "
                                          "curve (levels start at 1); it is read as level 1.",
                                          name(), level),
                           this);
    return MaxExperienceOf(level);
}

int ExperienceController::CurrentExperience() {
    GameCore::IntVariable* experience = _currentExperience.get();
    return experience ? experience->value() : 0;
}

void ExperienceController::SetCurrentExperience(int value) {
    if (GameCore::IntVariable* experience = _currentExperience.get())
        experience->SetValue(value);
    else
        Engine::Log::Error(
            err("ExperienceController ") + mb(name()) + err(": _currentExperience is not set."), this);
}

// At level 1 with 8 experience, adding 40 gathers 48: the 10 for level 1 is taken off, level 2
// starts with 38 of 34 and listeners receive about 1.12. A further call, even with 0, reaches
// level 3 with 4 left. A negative `count` lowers the experience but does not lower the level.
void ExperienceController::AddExperience(int count) {
    GameCore::IntVariable* level = _playerLevel.get();
    GameCore::IntVariable* experience = _currentExperience.get();
    if (!level || !experience) {
        Engine::Log::Error(
            err("ExperienceController ") + mb(name()) +
                err(": AddExperience needs _playerLevel and _currentExperience; nothing is added."),
            this);
        return;
    }
    // Sums beyond the int range saturate rather than wrap to a negative experience.
    int64_t gathered = int64_t{experience->value()} + count;
    gathered =
        std::clamp<int64_t>(gathered, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    // Read before the level changes, because the excess is measured against the level that was
    // filled.
    const int max = MaxExpbyLevel();
    if (gathered >= max) {
        // A level below 1 counts as 1, so filling it leads to level 2; the highest int stays put
        // instead of overflowing.
        const int from = std::max(level->value(), 1);
        level->SetValue(from == std::numeric_limits<int>::max() ? from : from + 1);
        if (debug)
            Engine::Log::Info(mb(name()) + " " + a("LevelUp") + " " + so(std::to_string(level->value())),
                              this);
        // Listeners already see the new level but still the old experience, which is written after
        // them.
        _onLevelUp.Invoke();
        gathered -= max;
    }
    experience->SetValue(static_cast<int>(gathered));
    // The new level's maximum, without a second log line for a level off the curve.
    const int newMax = MaxExperienceOf(level->value());
    const float fraction = static_cast<float>(experience->value()) / static_cast<float>(newMax);
    if (debug)
        Engine::Log::Info(
            Engine::Format("{0} AddExperience({1}): {2}/{3}", mb(name()), count, experience->value(), newMax),
            this);
    OnExperianceChanged.Invoke(fraction);
}

void ExperienceController::AddExperience(GameCore::IntVariable* count) {
    if (!count) {
        Engine::Log::Error(err("ExperienceController ") + mb(name()) +
                               err(": AddExperience was given no variable; nothing is added."),
                           this);
        return;
    }
    AddExperience(count->value());
}

void ExperienceController::Describe(Engine::TypeBuilder<ExperienceController>& t) {
    t.Base<Engine::Asset>();
    ENGINE_FIELD(t, _playerLevel);
    ENGINE_FIELD(t, _missionLevel);
    ENGINE_FIELD(t, _currentExperience);
    ENGINE_FIELD(t, _onLevelUp);
    ENGINE_FIELD(t, debug);
    t.Operation<int>("AddExperience", &ExperienceController::AddExperience);
    t.Operation<GameCore::IntVariable*>("AddExperience", &ExperienceController::AddExperience);
    t.Property("CurrentExperience", &ExperienceController::SetCurrentExperience);
}

} // namespace QuestEngine
