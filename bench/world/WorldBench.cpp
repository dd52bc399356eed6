// A whole world's logic per frame: animals wandering over a terrain (animal controller, sphere collider,
// a stat consumer and a small wander component each) and NPCs walking waypoint loops over the terrain's
// navigation mesh (navigation agent, NPC agent, capsule collider), NPCs a fifth of the animals. One
// iteration is one 60 Hz frame, fixed steps included (amortised: 0.83 per frame). The counters give the
// spread of the frame CPU times after a one-second warm-up, and the worst frame of that first second
// (when every NPC asks for its first path).
//
// Two sweeps. BM_World keeps the same 512 m square at every size, so ten times the animals is ten times
// as dense: each ground ray and each collider probe meets ten times the neighbours, and the work per
// animal itself grows. BM_WorldConstantDensity grows the square with the population (the 1,000 world's
// density on 512 m, the same 1 m sample spacing, the navigation mesh built the same way), so ten times
// the animals is ten times the world: this is the sweep that shows how the frame scales with the size
// of a world. Building the world is not timed in either.

#include "GameCore/references/FloatRuntimeSet.h"
#include "GameCore/references/IntRuntimeSet.h"
#include "RegisterAllTypes.h"
#include "engine/core/Entity.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/packages/AnimalController.h"
#include "engine/packages/NpcAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Terrain.h"
#include "engine/prefs/MemoryPrefs.h"
#include "engine/runtime/Runtime.h"
#include "progression/stats/StatConsumer.h"
#include "progression/stats/StatType.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <ctime>
#include <memory>
#include <random>
#include <vector>

namespace {

using namespace Engine;

constexpr float kSide = 512.0f; // metres; 1,000 animals on it set the constant-density sweep's density
constexpr float kFrame = 1.0f / 60.0f;

float GroundHeight(int x, int z) {
    return 0.5f + 0.25f * std::sin(static_cast<float>(x) * 0.03f) * std::cos(static_cast<float>(z) * 0.025f);
}

// Picks a new heading every two to four seconds and turns back towards the middle near the edges.
class Wander final : public Component {
public:
    unsigned seed = 1;
    float side = kSide; // of the square terrain, metres

protected:
    void Start() override {
        random_.seed(seed);
        controller_ = GetComponent<AnimalController>();
    }
    void Update() override {
        timer_ -= Time::deltaTime();
        if (timer_ > 0 || !controller_) return;
        std::uniform_real_distribution<float> angle(0.0f, 6.2831853f), wait(2.0f, 4.0f);
        const Vector3 here = transform().position();
        Vector3 direction(std::cos(angle(random_)), 0, std::sin(angle(random_)));
        if (here.x < 32 || here.x > side - 32 || here.z < 32 || here.z > side - 32)
            direction = Vector3(side / 2 - here.x, 0, side / 2 - here.z).normalized();
        controller_->Move(direction, false);
        timer_ = wait(random_);
    }

private:
    std::minstd_rand random_;
    AnimalController* controller_ = nullptr; // a sibling component: lives as long as this one
    float timer_ = 0;
};

double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

struct World {
    /// `side` in whole metres: the terrain has a sample every metre.
    World(int animals, float side) {
        const int samples = static_cast<int>(side) + 1;
        RegisterAllTypes();
        Runtime::Options options;
        options.prefs = std::make_unique<MemoryPrefs>();
        options.seed = 7;
        runtime = std::make_unique<Runtime>(std::move(options));

        Entity* ground = Entity::Create("Ground");
        auto* terrain = ground->AddComponent<Terrain>();
        terrain->SetSize({side, 20, side});
        std::vector<float> heights(static_cast<size_t>(samples) * samples);
        for (int z = 0; z < samples; ++z)
            for (int x = 0; x < samples; ++x)
                heights[static_cast<size_t>(z) * samples + x] = GroundHeight(x, z);
        terrain->SetHeights(samples, std::move(heights));
        ground->AddComponent<TerrainCollider>();
        NavMesh::Build();

        auto* maxima = runtime->CreateAsset<GameCore::FloatRuntimeSet>("FoodMaxima");
        maxima->CopyFrom(std::vector<float>{100.0f});
        auto* prices = runtime->CreateAsset<GameCore::IntRuntimeSet>("FoodPrices");
        prices->CopyFrom(std::vector<int>{10});
        auto* food = runtime->CreateAsset<QuestEngine::StatType>("Food");
        food->_maxValuesByLevel = maxima;
        food->_pricesByLevel = prices;
        food->current_value.ConstantValue = 1e9f;

        std::minstd_rand random(11);
        std::uniform_real_distribution<float> spot(40.0f, side - 40.0f);
        for (int i = 0; i < animals; ++i) {
            Entity* animal = Entity::Create("Animal");
            const float x = spot(random), z = spot(random);
            animal->transform().SetPosition({x, terrain->SampleHeight({x, 0, z}), z});
            animal->AddComponent<AnimalController>();
            auto* body = animal->AddComponent<SphereCollider>();
            body->SetRadius(0.5f);
            body->SetCenter({0, 0.5f, 0});
            auto* consumer = animal->AddComponent<QuestEngine::StatConsumer>();
            consumer->_stat = food;
            consumer->consume_time.ConstantValue = 5.0f;
            consumer->consumeValue.ConstantValue = 1.0f;
            auto* wander = animal->AddComponent<Wander>();
            wander->seed = static_cast<unsigned>(i + 1);
            wander->side = side;
        }
        std::uniform_real_distribution<float> offset(-15.0f, 15.0f);
        for (int i = 0; i < animals / 5; ++i) {
            Entity* npc = Entity::Create("Npc");
            const float x = spot(random), z = spot(random);
            npc->transform().SetPosition({x, terrain->SampleHeight({x, 0, z}), z});
            auto* capsule = npc->AddComponent<CapsuleCollider>();
            capsule->SetCenter({0, 1, 0});
            npc->AddComponent<NavMeshAgent>();
            auto* agent = npc->AddComponent<NpcAgent>();
            std::vector<Vector3> loop;
            for (int p = 0; p < 4; ++p)
                loop.emplace_back(x + offset(random), 0, z + offset(random));
            agent->SetWaypoints(std::move(loop));
        }
    }

    /// One frame; its thread CPU time in milliseconds.
    double Frame() {
        const double start = ThreadCpuMs();
        runtime->Step(kFrame);
        return ThreadCpuMs() - start;
    }

    std::unique_ptr<Runtime> runtime;
};

void RunWorld(benchmark::State& state, float side) {
    const int animals = static_cast<int>(state.range(0));
    World world(animals, side);
    double firstSecondMax = 0;
    for (int frame = 0; frame < 60; ++frame)
        firstSecondMax = std::max(firstSecondMax, world.Frame());
    std::vector<double> frames;
    for (auto _ : state)
        frames.push_back(world.Frame());
    std::sort(frames.begin(), frames.end());
    const auto at = [&](double q) {
        return frames[static_cast<size_t>(q * static_cast<double>(frames.size() - 1))];
    };
    const double median = at(0.5);
    state.counters["animals"] = animals;
    state.counters["npcs"] = animals / 5;
    state.counters["medianMs"] = median;
    state.counters["p95Ms"] = at(0.95);
    state.counters["maxMs"] = frames.back();
    state.counters["maxOverMedian"] = frames.back() / median;
    state.counters["firstSecondMaxMs"] = firstSecondMax;
    state.counters["sideM"] = side;
}

void BM_World(benchmark::State& state) {
    RunWorld(state, kSide);
}
BENCHMARK(BM_World)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_WorldConstantDensity(benchmark::State& state) {
    // The side that keeps 1,000 animals per 512 m square, to the whole metre.
    RunWorld(state, std::round(kSide * std::sqrt(static_cast<float>(state.range(0)) / 1000.0f)));
}
BENCHMARK(BM_WorldConstantDensity)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0);

} // namespace
