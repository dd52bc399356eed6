/*
 * Decides where an explorer goes when it reaches a junction. Trigger contact or a direct OnEneter
 * call leads to ResolveWay, which flips the explorer between world and area when an area is set.
 * On entering, the area takes over; on leaving, the area releases it and a random world way is
 * passed to its agent through SetWaypoints.
 */
#include "world/waypoints/Crossway.h"

#include "GameCore/tools/Tools.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/random/Random.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Format.h"
#include "world/waypoints/WayAssignment.h"

#include <algorithm>

namespace QuestEngine {

void Crossway::OnEneter(Engine::Entity* entity) {
    if (!entity) return;
    if (Explorer* explorer = entity->GetComponent<Explorer>()) ResolveWay(*explorer);
}

void Crossway::OnTriggerEnter(Engine::Collider& other) {
    if (_useOwnTrigger && isActiveAndEnabled()) OnEneter(&WayAssignment::OwnerOf(other));
}

void Crossway::ResolveWay(Explorer& explorer) {
    InternalWaypoints* area = _internalWaypoints.get();
    if (area) explorer.InWorld = !explorer.InWorld;
    if (!explorer.InWorld) {
        if (area) area->OnExplorerEnter(&explorer);
        return;
    }
    // Released before the new way is set, so the area no longer answers its way-complete signal
    // with another walk.
    if (area) area->OnExplorerExit(&explorer);

    std::vector<Engine::Transform*> candidates;
    for (const auto& holder : _worldWays)
        if (holder) candidates.push_back(holder.get());
    // Turning back is excluded only when there is a choice: with one live way the explorer is sent
    // along it even if it came by it.
    if (candidates.size() > 1) std::erase(candidates, explorer.LastWorldWayHolder.get());
    if (candidates.empty()) {
        if (!reportedNoWays_) {
            reportedNoWays_ = true;
            Engine::Log::Error("Crossway " + entity().name() +
                                   " has no world way; add the way holders that meet here to its world ways.",
                               this);
        }
        return;
    }
    Engine::Transform* holder =
        candidates[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(candidates.size())))];
    std::vector<Engine::Transform*> points = GameCore::Tools::GetChilds(*holder);
    // front() and back() need a non-empty list. With the first point 12 m away and the last 4 m
    // away, the order is reversed and the walk starts at the nearer end.
    if (!points.empty()) {
        const Engine::Vector3 here = explorer.transform().position();
        // Start at the nearer end; on a tie the authored order stays.
        if (Engine::Vector3::Distance(here, points.back()->position()) <
            Engine::Vector3::Distance(here, points.front()->position()))
            std::reverse(points.begin(), points.end());
    }
    explorer.LastWorldWayHolder = holder;
    explorer.SetWaypoints(points);
}

void Crossway::ValidateName() {
    std::string name = "Crossway";
    if (InternalWaypoints* area = _internalWaypoints.get()) name += "_" + area->entity().name();
    // An area named "Farm" and holders with ids 12 and 40 give "Crossway_Farm_12_40"; an empty
    // reference adds nothing.
    for (const auto& holder : _worldWays)
        if (holder) name += Engine::Format("_{0}", holder->entity().instanceId());
    entity().SetName(name);
}

void Crossway::Describe(Engine::TypeBuilder<Crossway>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, _internalWaypoints);
    ENGINE_FIELD(t, _worldWays);
    ENGINE_FIELD(t, _useOwnTrigger);
    t.Operation<Engine::Entity*>("OnEneter", &Crossway::OnEneter);
    t.Operation("ValidateName", &Crossway::ValidateName);
    t.Property("InternalWaypoints", &Crossway::SetInternalWaypoints);
}

} // namespace QuestEngine
