/*
 * Builds small way networks in code for the waypoint tests, on top of the runtime that the base
 * fixture provides. The helpers create entities in the running world and return the component or
 * transform that a test works with, so a derived fixture has to finish the base SetUp before it
 * calls them.
 */
#pragma once

#include "RuntimeFixture.h"
#include "engine/core/Transform.h"
#include "engine/packages/NpcAgent.h"
#include "world/waypoints/Explorer.h"
#include "world/waypoints/InOutWaypointPair.h"

#include <initializer_list>
#include <string>

namespace WayNetworkTesting {

/// A world built in code: NPCs (an agent walking straight, no navigation mesh), way holders with
/// point children, and area doors.
class WayNetworkFixture : public Engine::Testing::RuntimeFixture {
protected:
    QuestEngine::Explorer* MakeNpc(const std::string& name, const Engine::Vector3& at) {
        Engine::Entity* npc = Engine::Entity::Create(name);
        npc->transform().SetPosition(at);
        // The agent is what Agent() later reaches through the explorer, so an NPC needs both
        // components.
        npc->AddComponent<Engine::NpcAgent>();
        return npc->AddComponent<QuestEngine::Explorer>();
    }

    Engine::Transform* MakeWay(const std::string& name, std::initializer_list<Engine::Vector3> points) {
        Engine::Entity* holder = Engine::Entity::Create(name);
        int index = 0;
        // Points are created in list order, which makes the child order the walking order: "Path"
        // with three points gets Path0, Path1 and Path2.
        for (const Engine::Vector3& point : points)
            Engine::Entity::Create(name + std::to_string(index++), holder)->transform().SetPosition(point);
        return &holder->transform();
    }

    /// A door at `at` facing `forward`, its points `distance` metres apart.
    QuestEngine::InOutWaypointPair* MakeDoor(Engine::Entity* area, const std::string& name,
                                             const Engine::Vector3& at,
                                             const Engine::Vector3& forward = Engine::Vector3::forward(),
                                             float distance = 1) {
        Engine::Entity* door = Engine::Entity::Create(name, area);
        // Position and direction are set after parenting and in world terms, so the place of the
        // area does not shift the door.
        door->transform().SetPosition(at);
        door->transform().SetForward(forward);
        auto* pair = door->AddComponent<QuestEngine::InOutWaypointPair>();
        pair->_distanceBetween = distance;
        return pair;
    }

    // Dereferences without a check: use it only for explorers that have an agent, such as those
    // from MakeNpc.
    static Engine::NpcAgent& Agent(QuestEngine::Explorer* explorer) { return *explorer->agent(); }
};

} // namespace WayNetworkTesting
