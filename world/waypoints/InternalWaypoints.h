#pragma once

#include "GameCore/references/RandomStack.h"
#include "engine/core/Component.h"
#include "engine/events/Delegate.h"
#include "engine/math/Vector3.h"
#include "world/waypoints/Explorer.h"
#include "world/waypoints/InOutWaypointPair.h"

#include <vector>

namespace QuestEngine {

/// An area (a village, a farm) whose doors are `InOutWaypointPair`s. An NPC inside walks from the door
/// nearest to it, through the area, to a random other door, and again each time it completes a walk.
/// On its first frame the area sends its authored explorers on walks, one per door at most.
///
/// An area needs at least two doors; with fewer, walks are not given (logged once).
class InternalWaypoints final : public Engine::Component {
public:
    /// Takes `explorer` in (once) and sends it on a walk.
    void OnExplorerEnter(Explorer* explorer);
    /// Lets `explorer` go: it gets no further walks from this area.
    void OnExplorerExit(Explorer* explorer);
    /// Sends `explorer` on a new walk.
    void OnExplorerCompleteWay(Explorer& explorer);
    /// The way from the pair drawn last (before any draw: the pair nearest to `near`, or a drawn one
    /// without it) to the next drawn pair, which becomes the last one:
    /// [start in, start out, end out, end in]. Empty, logged once, with fewer than two pairs.
    [[nodiscard]] std::vector<Engine::Vector3> GetWay(const Engine::Transform* near = nullptr);
    /// Editor command: explorer k stands at pair k's in point, or on the navigation mesh within 2 m of it.
    void SetExplorers();
    /// Editor command: the doors become every InOutWaypointPair on this entity and below it.
    void ValidatePairs();

    [[nodiscard]] const std::vector<Engine::Ref<Explorer>>& explorers() const { return _explorers; }
    [[nodiscard]] const std::vector<Engine::Ref<InOutWaypointPair>>& pairs() const { return _pairs; }

    static void Describe(Engine::TypeBuilder<InternalWaypoints>& t);

    Engine::Ref<InOutWaypointPair> _lastPair;
    std::vector<Engine::Ref<InOutWaypointPair>> _pairs;
    GameCore::RandomStack<Engine::Ref<InOutWaypointPair>> _randomStackpairs{_pairs};
    std::vector<Engine::Ref<Explorer>>
        _explorers; // inside now; the authored ones are the starting population

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Subscription {
        Engine::Ref<Explorer> explorer;
        Engine::DelegateToken token;
    };

    void InitExplorers();
    void InitExplorer(Explorer& explorer);
    void Subscribe(Explorer& explorer);
    void Unsubscribe(Explorer& explorer);
    [[nodiscard]] InOutWaypointPair* NearestPair(const Engine::Transform& target) const;
    /// Whether a walk can be chosen; logs once when it cannot.
    [[nodiscard]] bool HasDoors();
    static std::vector<Engine::Vector3> GetWayByStartEnd(const InOutWaypointPair& start,
                                                         const InOutWaypointPair& end);

    std::vector<Subscription> subscriptions_; // explorers walking here; tokens are empty while disabled
    bool connected_ = false;
    bool reportedNoDoors_ = false;
};

} // namespace QuestEngine
