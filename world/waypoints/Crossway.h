#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "world/waypoints/Explorer.h"
#include "world/waypoints/InternalWaypoints.h"

#include <vector>

namespace QuestEngine {

/// Where world ways meet, and (with an area) the area's entrance. An NPC with an Explorer that touches
/// it either enters the area or walks on along a random world way other than the one it came by.
///
/// The crossway listens to the trigger collider on its own entity when `_useOwnTrigger` is set
/// (default); turn it off when an authored trigger relay calls `OnEneter` instead.
class Crossway final : public Engine::Component {
public:
    [[nodiscard]] InternalWaypoints* GetInternalWaypoints() const { return _internalWaypoints.get(); }
    void SetInternalWaypoints(InternalWaypoints* area) { _internalWaypoints = area; }
    [[nodiscard]] const std::vector<Engine::Ref<Engine::Transform>>& WorldWays() const { return _worldWays; }

    /// Resolves the way of an NPC that carries an Explorer; other entities are ignored.
    void OnEneter(Engine::Entity* entity);
    /// Editor command: the name becomes "Crossway" + "_<area name>" (with an area) + "_<holder id>" for
    /// each world way holder in order.
    void ValidateName();

    void OnTriggerEnter(Engine::Collider& other) override;

    static void Describe(Engine::TypeBuilder<Crossway>& t);

    Engine::Ref<InternalWaypoints> _internalWaypoints; // optional
    std::vector<Engine::Ref<Engine::Transform>> _worldWays;
    bool _useOwnTrigger = true;

private:
    void ResolveWay(Explorer& explorer);

    bool reportedNoWays_ = false;
};

} // namespace QuestEngine
