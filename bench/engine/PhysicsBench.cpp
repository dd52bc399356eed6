#include "engine/HostTypes.h"
#include "engine/core/Entity.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/packages/AnimalController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Terrain.h"
#include "engine/random/Random.h"
#include "engine/runtime/Runtime.h"

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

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

Engine::Vector3 GridPosition(int i) {
    return {static_cast<float>(i % 100) * 3.0f, 0, static_cast<float>(i / 100) * 3.0f};
}

// One frame with one fixed step and N static colliders on a grid, after a warm-up. Peers below: raw
// Bullet stepping a dynamics world with the same static spheres.
void BM_FixedStepStaticColliders(benchmark::State& state) {
    Engine::RegisterHostTypes();
    Engine::Runtime runtime;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        Engine::Entity* e = Engine::Entity::Create("C");
        e->transform().SetPosition(GridPosition(i));
        e->AddComponent<Engine::SphereCollider>();
    }
    for (int warm = 0; warm < 50; ++warm)
        runtime.Step(0.02f);
    for (auto _ : state)
        runtime.Step(0.02f);
}
BENCHMARK(BM_FixedStepStaticColliders)->RangeMultiplier(10)->Range(100, 10000)->Unit(benchmark::kMicrosecond);

// Raw Bullet: N static collision objects (sphere radius 0.5) in a dynamics world, one step per
// iteration. `forceAllAabbs` is Bullet's default (every object's bounds recomputed each step); without
// it, Bullet skips inactive static objects, as a tuned user would set it.
void RawBulletStaticStep(benchmark::State& state, bool forceAllAabbs) {
    const int count = static_cast<int>(state.range(0));
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher(&config);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &config);
    world.setForceUpdateAllAabbs(forceAllAabbs);
    btSphereShape sphere(0.5f);
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    for (int i = 0; i < count; ++i) {
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(&sphere);
        const Engine::Vector3 p = GridPosition(i);
        object->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
        object->setCollisionFlags(object->getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT);
        world.addCollisionObject(object.get(), btBroadphaseProxy::StaticFilter,
                                 btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
        objects.push_back(std::move(object));
    }
    for (int warm = 0; warm < 50; ++warm)
        world.stepSimulation(0.02f, 0);
    for (auto _ : state)
        world.stepSimulation(0.02f, 0);
    for (auto& object : objects)
        world.removeCollisionObject(object.get());
}
void BM_RawBulletStaticStep(benchmark::State& state) {
    RawBulletStaticStep(state, true);
}
void BM_RawBulletStaticStepTuned(benchmark::State& state) {
    RawBulletStaticStep(state, false);
}
BENCHMARK(BM_RawBulletStaticStep)->RangeMultiplier(10)->Range(100, 10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawBulletStaticStepTuned)->RangeMultiplier(10)->Range(100, 10000)->Unit(benchmark::kMicrosecond);

// Walks its animal in a straight line and back towards the middle near the edges of the square.
class Pace final : public Engine::Component {
public:
    float side = 0;

protected:
    void Update() override {
        const Engine::Vector3 here = transform().position();
        if (here.x < 32 || here.x > side - 32 || here.z < 32 || here.z > side - 32)
            GetComponent<Engine::AnimalController>()->Move(
                Engine::Vector3(side / 2 - here.x, 0, side / 2 - here.z).normalized(), false);
    }
};

// Frames of N ground-following animals (animal controller, sphere collider) on a terrain whose side grows
// with N (512 m for 1,000, samples 1 m apart), without anything else: each frame casts N ground rays and
// syncs N moved colliders. Ten times the animals is ten times the world, so the time per animal shows
// what the memory of a larger world costs the ground ray, the grid and the step.
void BM_GroundFollowingCrowd(benchmark::State& state) {
    Engine::RegisterHostTypes();
    Engine::Runtime runtime;
    const int count = static_cast<int>(state.range(0));
    const float side = std::round(512.0f * std::sqrt(static_cast<float>(count) / 1000.0f));
    const int samples = static_cast<int>(side) + 1;
    Engine::Entity* ground = Engine::Entity::Create("Ground");
    auto* terrain = ground->AddComponent<Engine::Terrain>();
    terrain->SetSize({side, 20, side});
    std::vector<float> heights(static_cast<size_t>(samples) * static_cast<size_t>(samples));
    for (int z = 0; z < samples; ++z)
        for (int x = 0; x < samples; ++x)
            heights[static_cast<size_t>(z) * static_cast<size_t>(samples) + static_cast<size_t>(x)] =
                0.5f +
                0.25f * std::sin(static_cast<float>(x) * 0.03f) * std::cos(static_cast<float>(z) * 0.025f);
    terrain->SetHeights(samples, std::move(heights));
    ground->AddComponent<Engine::TerrainCollider>();
    std::minstd_rand random(11);
    std::uniform_real_distribution<float> spot(40.0f, side - 40.0f), angle(0.0f, 6.2831853f);
    for (int i = 0; i < count; ++i) {
        Engine::Entity* animal = Engine::Entity::Create("Animal");
        const float x = spot(random), z = spot(random);
        animal->transform().SetPosition({x, terrain->SampleHeight({x, 0, z}), z});
        auto* controller = animal->AddComponent<Engine::AnimalController>();
        auto* body = animal->AddComponent<Engine::SphereCollider>();
        body->SetRadius(0.5f);
        body->SetCenter({0, 0.5f, 0});
        animal->AddComponent<Pace>()->side = side;
        const float a = angle(random);
        controller->Move({std::cos(a), 0, std::sin(a)}, false);
    }
    for (int warm = 0; warm < 60; ++warm)
        runtime.Step(1.0f / 60.0f);
    for (auto _ : state)
        runtime.Step(1.0f / 60.0f);
    state.counters["nsPerAnimal"] =
        benchmark::Counter(static_cast<double>(count) * 1e-9,
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_GroundFollowingCrowd)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
