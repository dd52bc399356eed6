// Costs of the host core: callbacks, the frame loop and scene loading.

#include "engine/HostTypes.h"
#include "engine/core/Entity.h"
#include "engine/events/SceneEvent.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/Runtime.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace Engine;

namespace {

class Target : public Component {
public:
    int total = 0;
    void Add(int v) { total += v; }
    static void Describe(TypeBuilder<Target>& t) {
        t.Base<Component>();
        t.Field("total", &Target::total);
        t.Operation("Add", &Target::Add);
    }
};

class Empty : public Component {
protected:
    void Update() override {}
};

constexpr int kHandlers = 64;

void BM_SceneEventPersistentCall(benchmark::State& state) {
    Engine::RegisterHostTypes();
    TypeRegistry::Instance().Register<Target>("Bench.Target");
    Runtime runtime;
    Target* target = Entity::Create("T")->AddComponent<Target>();
    const OperationInfo* add = TypeRegistry::Instance().Find<Target>()->FindOperations("Add").front();
    std::vector<PersistentCall> calls(kHandlers);
    for (PersistentCall& c : calls) {
        c.target = Ref<Object>(target);
        c.method = "Add";
        c.mode = PersistentCall::Mode::Dynamic;
        c.operation = add;
    }
    SceneEvent<int> event;
    event.SetPersistentCalls(std::move(calls));
    for (auto _ : state)
        event.Invoke(1);
    state.SetItemsProcessed(state.iterations() * kHandlers);
}
BENCHMARK(BM_SceneEventPersistentCall);

void BM_FrameOverheadPerComponent(benchmark::State& state) {
    Engine::RegisterHostTypes();
    Runtime runtime;
    const int count = static_cast<int>(state.range(0));
    Entity* root = Entity::Create("root");
    for (int i = 0; i < count; ++i)
        Entity::Create("e", root)->AddComponent<Empty>();
    for (int warm = 0; warm < 10; ++warm)
        runtime.Step(0.016f);
    for (auto _ : state)
        runtime.Step(0.016f);
    state.SetItemsProcessed(state.iterations() * count);
}
// Run with repetitions: the spread of a walk too large for the caches is wide on a shared machine.
BENCHMARK(BM_FrameOverheadPerComponent)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->ComputeStatistics("min",
                        [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
    ->ComputeStatistics("max",
                        [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); })
    ->Unit(benchmark::kMicrosecond);

void BM_LoadScene(benchmark::State& state) {
    Engine::RegisterHostTypes();
    TypeRegistry::Instance().Register<Target>("Bench.Target");
    const int count = static_cast<int>(state.range(0));
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("aw-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir / "scenes");
    std::ofstream(dir / "project.json") << R"({"scenes": ["Big"]})";
    {
        std::ofstream scene(dir / "scenes/Big.scene.json");
        scene << R"({"entities": [)";
        for (int i = 0; i < count; ++i)
            scene << (i ? "," : "") << R"({"id": "e)" << i
                  << R"(", "name": "E", "transform": {"position": [1, 2, 3]},
                "components": [{"type": "Bench.Target", "total": )"
                  << i << "}]}";
        scene << "]}";
    }
    Runtime::Options options;
    options.contentRoot = dir.string();
    Runtime runtime(std::move(options));
    // Warm-up: two switches, so that the timed ones start from a scene that replaced another and from an
    // allocator that has already handed a freed scene back.
    for (int warm = 0; warm < 2; ++warm) {
        runtime.LoadScene("Big");
        runtime.Step(0.016f);
    }
    // Each iteration is one scene switch: the load, then the first frame, which starts the new scene
    // and frees the previous one (without that frame retired scenes would pile up).
    for (auto _ : state) {
        runtime.LoadScene("Big");
        runtime.Step(0.016f);
    }
    state.SetItemsProcessed(state.iterations() * count);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_LoadScene)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond);

} // namespace
