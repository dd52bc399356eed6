/*
 * Passes ways on to the entity's NpcAgent and re-raises the agent's completion signal with the
 * explorer as argument. Awake finds the agent, OnEnable connects the relay and OnDisable
 * disconnects it. The SetWaypoints overloads go through RequireAgent, which logs a warning when
 * there is no agent, and the way is then dropped.
 */
#include "world/waypoints/Explorer.h"

#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"

namespace QuestEngine {

void Explorer::SetWaypoints(Engine::Transform* newWaypointsHolder) {
    if (Engine::NpcAgent* ai = RequireAgent()) ai->SetWaypointsHolder(newWaypointsHolder);
}

void Explorer::SetWaypoints(std::vector<Engine::Vector3> points) {
    if (Engine::NpcAgent* ai = RequireAgent()) ai->SetWaypoints(std::move(points));
}

void Explorer::SetWaypoints(const std::vector<Engine::Transform*>& points) {
    if (Engine::NpcAgent* ai = RequireAgent()) ai->SetWaypoints(points);
}

void Explorer::Awake() {
    _ai = GetComponent<Engine::NpcAgent>();
}

void Explorer::OnEnable() {
    Engine::NpcAgent* ai = _ai.get();
    // Looks again if Awake found none, so an agent added later is picked up on the next enable.
    if (!ai) ai = (_ai = GetComponent<Engine::NpcAgent>()).get();
    if (!ai) {
        Engine::Log::Warning("Explorer: no NpcAgent on " + entity().name() + "; it will not walk any way.",
                             this);
        return;
    }
    agentToken_ = ai->onWayComplete.Add([this](Engine::NpcAgent& agent) { OnAgentWayComplete(agent); });
    // Remembered apart from the public _ai, which can change while enabled; the token must go back
    // to the agent that issued it.
    subscribedAgent_ = ai;
}

void Explorer::OnDisable() {
    if (Engine::NpcAgent* ai = subscribedAgent_.get()) ai->onWayComplete.Remove(agentToken_);
    subscribedAgent_.Reset();
    agentToken_ = {};
}

void Explorer::OnAgentWayComplete(Engine::NpcAgent&) {
    OnWaypointsWayComplete.Invoke(*this);
}

Engine::NpcAgent* Explorer::RequireAgent() {
    Engine::NpcAgent* ai = _ai.get();
    if (!ai)
        Engine::Log::Warning("Explorer: no NpcAgent on " + entity().name() + "; the way is dropped.", this);
    return ai;
}

void Explorer::Describe(Engine::TypeBuilder<Explorer>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, _ai);
    ENGINE_FIELD(t, LastWorldWayHolder);
    ENGINE_FIELD(t, InWorld);
    // The template argument selects the Transform* overload out of the three.
    t.Operation<Engine::Transform*>("SetWaypoints", &Explorer::SetWaypoints);
}

} // namespace QuestEngine
