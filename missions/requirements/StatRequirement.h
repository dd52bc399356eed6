#pragma once

#include "GameCore/references/IntReference.h"
#include "engine/object/Ref.h"
#include "missions/requirements/ARequirement.h"
#include "progression/stats/StatType.h"

namespace QuestEngine {

/// Holds while the stat's level is at least `_neededLevel` (1 by default).
class StatRequirement : public ARequirement {
public:
    [[nodiscard]] bool isSatisfied() override;

    GameCore::IntReference _neededLevel{1};
    Engine::Ref<StatType> _stat;

    static void Describe(Engine::TypeBuilder<StatRequirement>& t);

private:
    bool reportedMissing_ = false;
};

} // namespace QuestEngine
