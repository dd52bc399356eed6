#pragma once

#include "GameCore/references/IntReference.h"
#include "GameCore/variables/IntVariable.h"
#include "engine/object/Ref.h"
#include "missions/requirements/ARequirement.h"

namespace QuestEngine {

/// Holds while the ally counter (below zero: 0) is at least `_neededAllyCount` (0 by default: always).
class AllyCountRequirement : public ARequirement {
public:
    [[nodiscard]] bool isSatisfied() override;
    /// An unset `_allyCount` becomes the asset at "Data/AllyInfo/AllyCount".
    void OnValidate() override;

    Engine::Ref<GameCore::IntVariable> _allyCount;
    GameCore::IntReference _neededAllyCount{0};

    static void Describe(Engine::TypeBuilder<AllyCountRequirement>& t);

private:
    bool reportedMissing_ = false;
};

} // namespace QuestEngine
