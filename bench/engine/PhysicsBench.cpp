#include "engine/HostTypes.h"
#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/random/Random.h"
#include "engine/runtime/Runtime.h"

#include <benchmark/benchmark.h>

namespace {

// Sphere overlap (radius 5 m) among N unit colliders spread over a square whose area grows with N, so
// that a query meets about the same number of neighbours at every N: the time shows the broadphase cost.
void BM_OverlapSphere(benchmark::State& state) {
    Engine::RegisterHostTypes();
    Engine::Runtime runtime;
    const int count = static_cast<int>(state.range(0));
    const float side = std::sqrt(static_cast<float>(count)) * 4.0f;
    Engine::Random::InitState(7);
    for (int i = 0; i < count; ++i) {
        Engine::Entity* e = Engine::Entity::Create("C");
        e->transform().SetPosition({Engine::Random::Range(0.0f, side), 0, Engine::Random::Range(0.0f, side)});
        if (i % 2)
            e->AddComponent<Engine::SphereCollider>();
        else
            e->AddComponent<Engine::BoxCollider>();
    }
    runtime.Step(0.02f);
    size_t found = 0;
    int i = 0;
    for (auto _ : state) {
        const float x = static_cast<float>((i * 37) % 100) / 100.0f * side;
        const float z = static_cast<float>((i * 53) % 100) / 100.0f * side;
        found += Engine::Physics::OverlapSphere({x, 0, z}, 5.0f).size();
        ++i;
    }
    state.counters["hitsPerQuery"] = static_cast<double>(found) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_OverlapSphere)->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMicrosecond);

// One fixed step with N static colliders (their poses are re-read every step).
void BM_FixedStepStaticColliders(benchmark::State& state) {
    Engine::RegisterHostTypes();
    Engine::Runtime runtime;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        Engine::Entity* e = Engine::Entity::Create("C");
        e->transform().SetPosition(
            {static_cast<float>(i % 100) * 3.0f, 0, static_cast<float>(i / 100) * 3.0f});
        e->AddComponent<Engine::SphereCollider>();
    }
    for (auto _ : state)
        runtime.Step(0.02f);
}
BENCHMARK(BM_FixedStepStaticColliders)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
