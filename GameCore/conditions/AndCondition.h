#pragma once

#include "GameCore/conditions/ACondition.h"
#include "GameCore/conditions/LogicCondition.h"

#include <vector>

namespace GameCore {

/// True when every entry is true. Entries are asked in list order and the first false one ends the
/// evaluation; an empty list is true.
class AndCondition : public ACondition {
public:
    [[nodiscard]] bool Value() override {
        for (const LogicCondition& entry : _conditions)
            if (!entry.Value()) return false;
        return true;
    }

    std::vector<LogicCondition> _conditions;

    static void Describe(Engine::TypeBuilder<AndCondition>& t) {
        t.Base<ACondition>();
        ENGINE_FIELD(t, _conditions);
    }
};

} // namespace GameCore
