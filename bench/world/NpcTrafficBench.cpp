#include "RegisterAllTypes.h"
#include "engine/core/Entity.h"
#include "engine/packages/NpcAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/MemoryPrefs.h"
#include "engine/runtime/Runtime.h"
#include "world/waypoints/Crossway.h"
#include "world/waypoints/Explorer.h"
#include "world/waypoints/InternalWaypoints.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>

namespace {

using namespace Engine;
using namespace QuestEngine;

// A square of four crossways 60 m apart joined by four roads; the north-east corner is the gate of a
// village with four doors. Every NPC walks straight (no navigation mesh), so a frame measures the
// network's logic: explorers, crossway triggers, area walks and the agents' walking, plus the physics
// world that reports the trigger contacts.
struct Traffic {
    Traffic(int npcs, bool bodies) {
        RegisterAllTypes();
        Runtime::Options options;
        options.prefs = std::make_unique<MemoryPrefs>();
        options.seed = 7;
        runtime = std::make_unique<Runtime>(std::move(options));

        const Vector3 corners[] = {{0, 0, 0}, {60, 0, 0}, {60, 0, 60}, {0, 0, 60}};
        Transform* roads[4];
        for (int i = 0; i < 4; ++i) {
            Entity* road = Entity::Create("Road" + std::to_string(i));
            const Vector3 from = corners[i], to = corners[(i + 1) % 4];
            for (int p = 0; p <= 6; ++p)
                Entity::Create("Point", road)->transform().SetPosition(Vector3::Lerp(from, to, p / 6.0f));
            roads[i] = &road->transform();
        }
        Entity* village = Entity::Create("Village");
        village->transform().SetPosition({70, 0, 70});
        auto* area = village->AddComponent<InternalWaypoints>();
        const Vector3 doors[] = {{-8, 0, -8}, {8, 0, -8}, {8, 0, 8}, {-8, 0, 8}};
        for (const Vector3& at : doors) {
            Entity* door = Entity::Create("Door", village);
            door->transform().SetLocalPosition(at);
            area->_pairs.emplace_back(door->AddComponent<InOutWaypointPair>());
        }
        for (int i = 0; i < 4; ++i) {
            Entity* cross = Entity::Create("Crossway" + std::to_string(i));
            cross->transform().SetPosition(corners[i]);
            auto* zone = cross->AddComponent<SphereCollider>();
            zone->SetIsTrigger(true);
            zone->SetRadius(2);
            auto* crossway = cross->AddComponent<Crossway>();
            crossway->_worldWays = {roads[i], roads[(i + 3) % 4]};
            if (i == 2) crossway->SetInternalWaypoints(area);
        }
        for (int n = 0; n < npcs; ++n) {
            Entity* npc = Entity::Create("Npc" + std::to_string(n));
            const int road = n % 4;
            npc->transform().SetPosition(roads[road]->GetChild(1 + n % 5).position());
            npc->AddComponent<NpcAgent>();
            if (bodies) {
                npc->AddComponent<Rigidbody>()->SetIsKinematic(true);
                npc->AddComponent<SphereCollider>()->SetRadius(0.5f);
            }
            auto* explorer = npc->AddComponent<Explorer>();
            explorer->InWorld = true;
            explorer->LastWorldWayHolder = roads[road];
            explorer->SetWaypoints(roads[road]);
        }
        for (int frame = 0; frame < 120; ++frame) // past the first frames and the first arrivals
            runtime->Step(1.0f / 60);
    }
    std::unique_ptr<Runtime> runtime;
};

void BM_NpcTrafficFrame(benchmark::State& state) {
    Traffic traffic(static_cast<int>(state.range(0)), state.range(1) != 0);
    for (auto _ : state)
        traffic.runtime->Step(1.0f / 60);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["npcs"] = static_cast<double>(state.range(0));
}
// Second argument 1: NPCs carry kinematic bodies and colliders and are routed by the crossway triggers;
// 0: the same walkers without physics (agents and explorers only; they walk their roads back and forth).
BENCHMARK(BM_NpcTrafficFrame)
    ->Args({200, 1})
    ->Args({2000, 1})
    ->Args({200, 0})
    ->Args({2000, 0})
    ->Unit(benchmark::kMicrosecond);

} // namespace
