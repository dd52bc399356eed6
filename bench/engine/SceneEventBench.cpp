// A scene event call with an authored argument against the direct call it stands for.

#include "RegisterAllTypes.h"
#include "engine/core/Entity.h"
#include "engine/events/SceneEvent.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/Runtime.h"

#include <benchmark/benchmark.h>
#include <functional>
#include <vector>

using namespace Engine;

namespace {

class Counter : public Component {
public:
    int total = 0;
    void Add(int v) { total += v; }
    static void Describe(TypeBuilder<Counter>& t) {
        t.Base<Component>();
        t.Operation("Add", &Counter::Add);
    }
};

constexpr int kCalls = 64;

Counter* MakeCounter() {
    RegisterAllTypes();
    TypeRegistry::Instance().Register<Counter>("Bench.Counter");
    return Entity::Create("Counter")->AddComponent<Counter>();
}

// The baseline: the same call bound by hand, through a std::function that checks its target is alive.
void BM_StdFunctionCall(benchmark::State& state) {
    Runtime runtime;
    Counter* counter = MakeCounter();
    const Ref<Counter> target(counter);
    std::vector<std::function<void()>> calls(kCalls, [target] {
        if (Counter* c = target.get()) c->Add(2);
    });
    for (auto _ : state)
        for (const auto& call : calls)
            call();
    benchmark::DoNotOptimize(counter->total);
    state.SetItemsProcessed(state.iterations() * kCalls);
}
BENCHMARK(BM_StdFunctionCall);

// Authored calls of `Add` with the static argument 2.
void BM_SceneEventStaticArgumentCall(benchmark::State& state) {
    Runtime runtime;
    Counter* counter = MakeCounter();
    const OperationInfo* add = TypeRegistry::Instance().Find<Counter>()->FindOperations("Add").front();
    std::vector<PersistentCall> calls(kCalls);
    for (PersistentCall& c : calls) {
        c.target = Ref<Object>(counter);
        c.method = "Add";
        c.mode = PersistentCall::Mode::Static;
        c.argument = 2;
        c.operation = add;
    }
    SceneEvent<> event;
    event.SetPersistentCalls(std::move(calls));
    for (auto _ : state)
        event.Invoke();
    benchmark::DoNotOptimize(counter->total);
    state.SetItemsProcessed(state.iterations() * kCalls);
}
BENCHMARK(BM_SceneEventStaticArgumentCall);

} // namespace
