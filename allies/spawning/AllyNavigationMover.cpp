/*
 * Sends the entity's navigation agent after a moving target and puts the agent back on the mesh
 * when it has left it. Awake looks up the agent, Update renews the destination, and _fixingAgent
 * links Update to the delayed FixAgentPosition. The two measuring methods stand apart from that
 * loop and work from the target set last.
 */
#include "allies/spawning/AllyNavigationMover.h"

#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshPath.h"

#include <algorithm>
#include <limits>

namespace QuestEngine {

void AllyNavigationMover::Awake() {
    _agent = GetComponent<Engine::NavMeshAgent>();
    if (!_agent)
        Engine::Log::Error(
            "AllyNavigationMover on " + name() + ": no NavMeshAgent on the entity; it cannot move.", this);
}

void AllyNavigationMover::Update() {
    Engine::Transform* target = _currentTarget.get();
    Engine::NavMeshAgent* agent = _agent.get();
    if (!target || !agent) return;
    // While a fix is pending this branch is taken each frame, but only the first pass schedules
    // the call, so one fix is pending at a time.
    if (!agent->enabled() || !agent->isOnNavMesh() || _fixingAgent) {
        agent->SetEnabled(false);
        if (!_fixingAgent) Invoke("FixAgentPosition", Engine::Time::deltaTime());
        _fixingAgent = true;
        return;
    }
    agent->SetDestination(target->position());
}

void AllyNavigationMover::FixAgentPosition() {
    // Cleared before the early exits, so that Update can schedule another fix if the agent is
    // still off the mesh.
    _fixingAgent = false;
    Engine::NavMeshAgent* agent = _agent.get();
    if (!agent) return;
    agent->SetEnabled(true);
    GameCore::TransformVariable* player = _player.get();
    Engine::Transform* at = player ? player->value() : nullptr;
    if (!at) return;
    Engine::NavMeshHit hit;
    if (Engine::NavMesh::SamplePosition(at->position(), hit, std::numeric_limits<float>::max(),
                                        Engine::NavMesh::AllAreas))
        agent->Warp(hit.position);
}

float AllyNavigationMover::DistanceToTarget() const {
    const Engine::Transform* target = _currentTarget.get();
    const Engine::Vector3 to = target ? target->position() : Engine::Vector3::zero();
    Engine::NavMeshPath path;
    if (!Engine::NavMesh::CalculatePath(transform().position(), to, Engine::NavMesh::AllAreas, path))
        return 0;
    return path.length();
}

float AllyNavigationMover::TimeToTarget() const {
    const Engine::NavMeshAgent* agent = _agent.get();
    // Keeps a zero speed out of the division below; callers have to test for infinity before using
    // the result as a delay.
    if (!agent || agent->speed() <= 0) return std::numeric_limits<float>::infinity();
    // At speed 4 a path of 10 gives 2.5 seconds; a path of 1 gives 0.25, raised to 0.5, as is the
    // 0 of a failed path.
    return std::max(DistanceToTarget() / agent->speed(), 0.5f);
}

void AllyNavigationMover::Describe(Engine::TypeBuilder<AllyNavigationMover>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, _player);
    ENGINE_FIELD(t, _currentTarget);
    ENGINE_FIELD(t, _fixingAgent);
    t.Operation<Engine::Transform*>("SetTarget", &AllyNavigationMover::SetTarget);
    t.Operation("FixAgentPosition", &AllyNavigationMover::FixAgentPosition);
}

} // namespace QuestEngine
