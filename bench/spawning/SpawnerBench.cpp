#include "RegisterAllTypes.h"
#include "engine/core/Entity.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Terrain.h"
#include "engine/runtime/Runtime.h"
#include "spawning/spawners/Spawner.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

// A 400 m flat meadow with its navigation mesh, a player and a spawner holding `count` entities in the
// ring 25..50 m around it.
struct RingWorld {
    explicit RingWorld(int count) {
        RegisterAllTypes();
        Engine::Runtime::Options options;
        options.seed = 7;
        runtime = std::make_unique<Engine::Runtime>(std::move(options));
        Engine::Entity* ground = Engine::Entity::Create("Ground");
        ground->transform().SetPosition({-200, 0, -200});
        ground->AddComponent<Engine::Terrain>()->SetSize({400, 10, 400});
        Engine::NavMesh::Build();
        player = &Engine::Entity::Create("Player")->transform();
        spawner = Engine::Entity::Create("Spawner")->AddComponent<Brindle::Spawner>();
        Engine::Entity* deer = Engine::Entity::Create("Deer");
        deer->SetActive(false);
        spawner->_templates = {deer};
        spawner->_target = player;
        spawner->_maxCount = 0;
        for (int i = 0; i < count; ++i)
            spawner->Spawn();
    }
    std::unique_ptr<Engine::Runtime> runtime;
    Engine::Transform* player = nullptr;
    Brindle::Spawner* spawner = nullptr;
};

// One check per iteration (the rest of each frame is not measured) while the player walks 0.5 m between
// checks, back and forth along x.
void BM_SpawnerCheckMovingPlayer(benchmark::State& state) {
    RingWorld world(static_cast<int>(state.range(0)));
    float x = 0;
    float step = 0.5f;
    for (auto _ : state) {
        x += step;
        if (x > 80 || x < -80) step = -step;
        world.player->SetPosition({x, 0, 0});
        world.spawner->Check();
        state.PauseTiming();
        world.runtime->Step(0); // the rest of the frame, outside the measurement
        state.ResumeTiming();
    }
    state.counters["alive"] = static_cast<double>(world.spawner->_spawnedObject.size());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SpawnerCheckMovingPlayer)->Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
