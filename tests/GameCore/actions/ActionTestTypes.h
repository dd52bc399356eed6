#pragma once

#include "GameCore/actions/GameAction.h"
#include "GameCore/conditions/ACondition.h"

#include <functional>
#include <vector>

namespace GameCore::Testing {

/// Records every call it receives.
class CountingAction final : public GameAction {
public:
    void InvokeWithGO(Engine::Entity* entity) override { entities.push_back(entity); }
    void Invoke() override { ++invokes; }

    std::vector<Engine::Entity*> entities;
    int invokes = 0;
};

/// Answers with whatever its function says.
class ScriptedCondition final : public ACondition {
public:
    bool Value() override { return answer(); }
    std::function<bool()> answer = [] { return true; };
};

} // namespace GameCore::Testing
