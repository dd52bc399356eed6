/*
 * Compares the player level with a required minimum, both read anew at each call. Equality is
 * enough: a needed level of 5 is met at 5.
 */
#include "missions/requirements/LevelRequirement.h"

#include "engine/runtime/Content.h"
#include "missions/requirements/MissingRequirementInput.h"

namespace QuestEngine {

bool LevelRequirement::isSatisfied() {
    GameCore::IntVariable* level = _playerlevel.get();
    if (!level) return ReportMissingRequirementInput(*this, "_playerlevel", reportedMissing_);
    return level->value() >= _neededLevel.value();
}

void LevelRequirement::OnValidate() {
    // Only an empty reference is filled, so a variable assigned by hand survives validation.
    if (!_playerlevel)
        _playerlevel =
            Engine::Resources::Load<GameCore::IntVariable>("Data/Player/Stats/Experience/PlayerLevel");
}

void LevelRequirement::Describe(Engine::TypeBuilder<LevelRequirement>& t) {
    t.Base<ARequirement>();
    ENGINE_FIELD(t, _playerlevel);
    ENGINE_FIELD(t, _neededLevel);
}

} // namespace QuestEngine
