// The key-based pool against plain instantiation: 10,000 effects taken and given back in one frame.

#include "GameCore/pool/Pool.h"
#include "RegisterAllTypes.h"
#include "engine/core/Entity.h"
#include "engine/runtime/Runtime.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

constexpr int PerFrame = 10000;

// A runtime with an active effect template (a SpawnedObject and a rotator-sized payload of children)
// and a pool that holds `PerFrame` of them in advance.
struct PoolWorld {
    PoolWorld() {
        static const bool registered = (RegisterAllTypes(), true);
        (void)registered;
        Engine::Entity* effect = Engine::Entity::Create("Effect");
        Engine::Entity::Create("Smoke", effect);
        templateObject = effect->AddComponent<GameCore::SpawnedObject>();
        auto* settings = runtime.CreateAsset<GameCore::PoolSettingsData>("Effects");
        settings->Settings.push_back({"Effect", templateObject, nullptr, PerFrame});
        pool = Engine::Entity::Create("Pool")->AddComponent<GameCore::Pool>();
        pool->data = settings;
        runtime.Step(0.016f); // the pool's first frame makes the advance instances
    }

    Engine::Runtime runtime;
    GameCore::SpawnedObject* templateObject = nullptr;
    GameCore::Pool* pool = nullptr;
};

void BM_PoolPopAndReturn(benchmark::State& state) {
    PoolWorld world;
    std::vector<GameCore::SpawnedObject*> taken(PerFrame);
    for (auto _ : state) {
        for (int i = 0; i < PerFrame; ++i)
            taken[i] = world.pool->Pop("Effect");
        for (GameCore::SpawnedObject* spawned : taken)
            world.pool->Despawn(spawned);
        world.runtime.Step(0.016f);
    }
    state.SetItemsProcessed(state.iterations() * PerFrame);
    state.counters["ns_per_pop_return"] = benchmark::Counter(
        double(state.iterations()) * PerFrame, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PoolPopAndReturn)->Unit(benchmark::kMillisecond);

void BM_InstantiateAndDestroy(benchmark::State& state) {
    PoolWorld world;
    std::vector<Engine::Entity*> made(PerFrame);
    for (auto _ : state) {
        for (int i = 0; i < PerFrame; ++i)
            made[i] = Engine::Instantiate(world.templateObject->entity());
        for (Engine::Entity* entity : made)
            Engine::Destroy(entity);
        world.runtime.Step(0.016f); // the destroys take effect at the end of the frame
    }
    state.SetItemsProcessed(state.iterations() * PerFrame);
    state.counters["ns_per_instantiate_destroy"] = benchmark::Counter(
        double(state.iterations()) * PerFrame, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_InstantiateAndDestroy)->Unit(benchmark::kMillisecond);

} // namespace
