#pragma once

#include "GameCore/references/IntReference.h"
#include "GameCore/variables/IntVariable.h"
#include "engine/object/Ref.h"
#include "missions/requirements/ARequirement.h"

namespace QuestEngine {

/// Holds while the player level is at least `_neededLevel` (1 by default).
class LevelRequirement : public ARequirement {
public:
    [[nodiscard]] bool isSatisfied() override;
    /// An unset `_playerlevel` becomes the asset at "Data/Player/Stats/Experience/PlayerLevel".
    void OnValidate() override;

    Engine::Ref<GameCore::IntVariable> _playerlevel;
    GameCore::IntReference _neededLevel{1};

    static void Describe(Engine::TypeBuilder<LevelRequirement>& t);

private:
    bool reportedMissing_ = false;
};

} // namespace QuestEngine
