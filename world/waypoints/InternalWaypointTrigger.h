#pragma once

#include "GameCore/references/RandomStack.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

#include <vector>

namespace QuestEngine {

/// As WaypointTrigger, but the ways are drawn as a bag: each once per cycle, never the same twice in a
/// row.
class InternalWaypointTrigger final : public Engine::Component {
public:
    /// For an entity that carries an NpcAgent; others are ignored.
    void OnEnter(Engine::Entity* entity);
    void OnTriggerEnter(Engine::Collider& other) override;

    static void Describe(Engine::TypeBuilder<InternalWaypointTrigger>& t);

    std::vector<Engine::Ref<Engine::Transform>> _ways;
    GameCore::RandomStack<Engine::Ref<Engine::Transform>> _randWays{_ways};
    bool _useOwnTrigger = true;

private:
    bool reportedNoWays_ = false;
};

} // namespace QuestEngine
