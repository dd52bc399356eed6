/*
 * Keeps the explorers inside an area walking between its doors. OnExplorerEnter and Start
 * subscribe an explorer and give it a walk; its completion signal then leads back to InitExplorer
 * for the next one, until OnExplorerExit breaks the loop. The entries in subscriptions_ outlive a
 * disable, so OnEnable can reconnect the same explorers. These walks start at the nearest door and
 * end at a random other one, while GetWay chains its own walks through _lastPair.
 */
#include "world/waypoints/InternalWaypoints.h"

#include "GameCore/tools/SceneExtensions.h"
#include "engine/log/Log.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/random/Random.h"
#include "engine/reflect/TypeBuilder.h"

#include <algorithm>

namespace QuestEngine {

void InternalWaypoints::OnExplorerEnter(Explorer* explorer) {
    if (!explorer) return;
    // Entering twice adds no second entry but still gives a new walk.
    if (std::find(_explorers.begin(), _explorers.end(), Engine::Ref<Explorer>(explorer)) == _explorers.end())
        _explorers.emplace_back(explorer);
    Subscribe(*explorer);
    InitExplorer(*explorer);
}

void InternalWaypoints::OnExplorerExit(Explorer* explorer) {
    if (!explorer) return;
    Unsubscribe(*explorer);
    std::erase(_explorers, Engine::Ref<Explorer>(explorer));
}

void InternalWaypoints::OnExplorerCompleteWay(Explorer& explorer) {
    InitExplorer(explorer);
}

std::vector<Engine::Vector3> InternalWaypoints::GetWay(const Engine::Transform* near) {
    if (!HasDoors()) return {};
    // With _lastPair B, a draw of B is replaced by the next draw, say C; the way runs from B to C,
    // and C becomes the next start. A destroyed _lastPair counts as no last pair.
    InOutWaypointPair* start = _lastPair.get();
    if (!start && near) start = NearestPair(*near);
    if (!start) start = _randomStackpairs.Get().value_or(Engine::Ref<InOutWaypointPair>()).get();
    // The stack never repeats its last draw, so a second draw always leaves a start it just gave.
    InOutWaypointPair* end = _randomStackpairs.Get().value_or(Engine::Ref<InOutWaypointPair>()).get();
    if (end == start) end = _randomStackpairs.Get().value_or(Engine::Ref<InOutWaypointPair>()).get();
    // A drawn door may have been destroyed; the way is then empty and _lastPair stays unchanged.
    if (!start || !end || start == end) return {};
    _lastPair = end;
    return GetWayByStartEnd(*start, *end);
}

void InternalWaypoints::SetExplorers() {
    // Matched by index: 5 explorers and 3 pairs place explorers 0 to 2 and leave the others where
    // they are.
    const size_t count = std::min(_explorers.size(), _pairs.size());
    for (size_t k = 0; k < count; ++k) {
        Explorer* explorer = _explorers[k].get();
        InOutWaypointPair* pair = _pairs[k].get();
        if (!explorer || !pair) continue;
        Engine::Vector3 place = pair->InPoint();
        Engine::NavMeshHit hit;
        // Without a navigation mesh hit the plain in point is used.
        if (Engine::NavMesh::SamplePosition(place, hit, 2, Engine::NavMesh::AllAreas)) place = hit.position;
        if (auto* nav = explorer->GetComponent<Engine::NavMeshAgent>(); nav && nav->isActiveAndEnabled())
            nav->Warp(place);
        else
            explorer->transform().SetPosition(place);
    }
}

void InternalWaypoints::ValidatePairs() {
    _pairs.clear();
    for (InOutWaypointPair* pair : entity().GetComponentsInChildren<InOutWaypointPair>(true))
        _pairs.emplace_back(pair);
}

void InternalWaypoints::Start() {
    InitExplorers();
}

void InternalWaypoints::OnEnable() {
    // Read by Subscribe, which connects at once only while this is true; entries added while
    // disabled get their token in the loop below.
    connected_ = true;
    for (Subscription& subscription : subscriptions_)
        if (Explorer* explorer = subscription.explorer.get())
            subscription.token = explorer->OnWaypointsWayComplete.Add(
                [this](Explorer& completed) { OnExplorerCompleteWay(completed); });
}

void InternalWaypoints::OnDisable() {
    connected_ = false;
    for (Subscription& subscription : subscriptions_) {
        if (Explorer* explorer = subscription.explorer.get())
            explorer->OnWaypointsWayComplete.Remove(subscription.token);
        subscription.token = {};
    }
}

void InternalWaypoints::InitExplorers() {
    // A null explorer uses up an index too. Explorers beyond the number of pairs are neither
    // subscribed nor sent off here.
    for (size_t k = 0; k < _pairs.size() && k < _explorers.size(); ++k) {
        Explorer* explorer = _explorers[k].get();
        if (!explorer) continue;
        Subscribe(*explorer);
        InitExplorer(*explorer);
    }
}

void InternalWaypoints::InitExplorer(Explorer& explorer) {
    if (!HasDoors()) return;
    InOutWaypointPair* start = NearestPair(explorer.transform());
    std::vector<InOutWaypointPair*> others;
    // With doors A, B, C and A nearest, the draw is between B and C, so a walk does not end at its
    // start door.
    for (const auto& pair : _pairs)
        if (pair && pair.get() != start) others.push_back(pair.get());
    if (!start || others.empty()) return;
    InOutWaypointPair* end =
        others[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(others.size())))];
    explorer.SetWaypoints(GetWayByStartEnd(*start, *end));
}

void InternalWaypoints::Subscribe(Explorer& explorer) {
    const Engine::Ref<Explorer> handle(&explorer);
    // A second handler would start two walks for one completed way.
    for (const Subscription& subscription : subscriptions_)
        if (subscription.explorer == handle) return;
    Subscription subscription{handle, {}};
    if (connected_)
        subscription.token = explorer.OnWaypointsWayComplete.Add(
            [this](Explorer& completed) { OnExplorerCompleteWay(completed); });
    subscriptions_.push_back(subscription);
}

void InternalWaypoints::Unsubscribe(Explorer& explorer) {
    const Engine::Ref<Explorer> handle(&explorer);
    // The entry must go as well as the handler, or the next OnEnable would connect the departed
    // explorer again.
    std::erase_if(subscriptions_, [&](const Subscription& subscription) {
        if (subscription.explorer != handle) return false;
        explorer.OnWaypointsWayComplete.Remove(subscription.token);
        return true;
    });
}

InOutWaypointPair* InternalWaypoints::NearestPair(const Engine::Transform& target) const {
    std::vector<Engine::Transform*> doors;
    for (const auto& pair : _pairs)
        if (pair) doors.push_back(&pair->transform());
    Engine::Transform* nearest = GameCore::SceneExtensions::FindNearWith(doors, &target);
    return nearest ? nearest->GetComponent<InOutWaypointPair>() : nullptr;
}

bool InternalWaypoints::HasDoors() {
    // Counts live doors only: 3 pairs with one destroyed still pass, with two destroyed they fail.
    const auto doors =
        std::count_if(_pairs.begin(), _pairs.end(), [](const auto& pair) { return bool(pair); });
    if (doors >= 2) return true;
    if (!reportedNoDoors_) {
        reportedNoDoors_ = true;
        Engine::Log::Error("InternalWaypoints " + entity().name() + " has " + std::to_string(doors) +
                               " door(s); an area needs at least two InOutWaypointPair doors to give walks.",
                           this);
    }
    return false;
}

std::vector<Engine::Vector3> InternalWaypoints::GetWayByStartEnd(const InOutWaypointPair& start,
                                                                 const InOutWaypointPair& end) {
    // The walk takes the start door from in to out, crosses the area, then takes the end door from
    // out to in.
    return {start.InPoint(), start.OutPoint(), end.OutPoint(), end.InPoint()};
}

void InternalWaypoints::Describe(Engine::TypeBuilder<InternalWaypoints>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, _lastPair);
    ENGINE_FIELD(t, _pairs);
    ENGINE_FIELD(t, _explorers);
    t.Operation<Explorer*>("OnExplorerEnter", &InternalWaypoints::OnExplorerEnter);
    t.Operation<Explorer*>("OnExplorerExit", &InternalWaypoints::OnExplorerExit);
    t.Operation("SetExplorers", &InternalWaypoints::SetExplorers);
    t.Operation("ValidatePairs", &InternalWaypoints::ValidatePairs);
}

} // namespace QuestEngine
