// Routine start and resume against bare C++20 coroutines doing the same work: the bare peer keeps its
// handles in a vector and resumes each one per frame, with a promise that holds nothing.

#include "engine/HostTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/routines/Routine.h"
#include "engine/runtime/Runtime.h"

#include <benchmark/benchmark.h>
#include <coroutine>
#include <vector>

using namespace Engine;

namespace {

class Owner final : public Component {};

class Caller final : public Component {
public:
    void Ping() {}
    static void Describe(TypeBuilder<Caller>& t) {
        t.Base<Component>();
        t.Operation("Ping", &Caller::Ping);
    }
};

Routine EveryFrame(int& counter) {
    while (true) {
        ++counter;
        co_await NextFrame();
    }
}

Routine OneFrame(int& counter) {
    ++counter;
    co_await NextFrame();
}

struct Bare {
    struct promise_type {
        Bare get_return_object() { return {std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() {}
    };
    std::coroutine_handle<promise_type> handle;
};

Bare BareEveryFrame(int& counter) {
    while (true) {
        ++counter;
        co_await std::suspend_always{};
    }
}

Bare BareOneFrame(int& counter) {
    ++counter;
    co_await std::suspend_always{};
}

// Per iteration: N routines started (each runs to its first wait); the frame that ends them and frees
// them is not timed.
void BM_RoutineStart(benchmark::State& state) {
    RegisterHostTypes();
    Runtime runtime;
    Owner* owner = Entity::Create("Owner")->AddComponent<Owner>();
    const int count = static_cast<int>(state.range(0));
    int counter = 0;
    runtime.Step(0.016f);
    for (auto _ : state) {
        for (int i = 0; i < count; ++i)
            owner->StartRoutine(OneFrame(counter));
        state.PauseTiming();
        runtime.Step(0.016f);
        runtime.Step(0.016f);
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(counter);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_RoutineStart)->RangeMultiplier(10)->Range(100, 100000)->Unit(benchmark::kMicrosecond);

void BM_BareCoroutineStart(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::vector<std::coroutine_handle<Bare::promise_type>> handles;
    int counter = 0;
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) {
            handles.push_back(BareOneFrame(counter).handle);
            handles.back().resume();
        }
        state.PauseTiming();
        for (auto h : handles) {
            h.resume();
            h.destroy();
        }
        handles.clear();
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(counter);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_BareCoroutineStart)->RangeMultiplier(10)->Range(100, 100000)->Unit(benchmark::kMicrosecond);

// Per iteration: one frame in which N routines waiting for the next frame resume once. The frame's own
// fixed cost is included; at 100 routines it dominates.
void BM_RoutineResume(benchmark::State& state) {
    RegisterHostTypes();
    Runtime runtime;
    Owner* owner = Entity::Create("Owner")->AddComponent<Owner>();
    const int count = static_cast<int>(state.range(0));
    int counter = 0;
    for (int i = 0; i < count; ++i)
        owner->StartRoutine(EveryFrame(counter));
    for (int warm = 0; warm < 10; ++warm)
        runtime.Step(0.016f);
    for (auto _ : state)
        runtime.Step(0.016f);
    benchmark::DoNotOptimize(counter);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_RoutineResume)->RangeMultiplier(10)->Range(100, 100000)->Unit(benchmark::kMicrosecond);

void BM_BareCoroutineResume(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::vector<std::coroutine_handle<Bare::promise_type>> handles;
    int counter = 0;
    for (int i = 0; i < count; ++i)
        handles.push_back(BareEveryFrame(counter).handle);
    for (auto h : handles)
        h.resume();
    for (auto _ : state)
        for (auto h : handles)
            h.resume();
    for (auto h : handles)
        h.destroy();
    benchmark::DoNotOptimize(counter);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_BareCoroutineResume)->RangeMultiplier(10)->Range(100, 100000)->Unit(benchmark::kMicrosecond);

// Stops N routines of N owners one owner at a time, as deactivating a crowd does.
void BM_RoutineStopAllPerOwner(benchmark::State& state) {
    RegisterHostTypes();
    Runtime runtime;
    const int count = static_cast<int>(state.range(0));
    std::vector<Owner*> owners;
    for (int i = 0; i < count; ++i)
        owners.push_back(Entity::Create("Owner")->AddComponent<Owner>());
    int counter = 0;
    runtime.Step(0.016f);
    for (auto _ : state) {
        state.PauseTiming();
        for (Owner* owner : owners)
            owner->StartRoutine(EveryFrame(counter));
        state.ResumeTiming();
        for (Owner* owner : owners)
            owner->StopAllRoutines();
    }
    benchmark::DoNotOptimize(counter);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_RoutineStopAllPerOwner)->RangeMultiplier(10)->Range(100, 10000)->Unit(benchmark::kMicrosecond);

// Cancels the pending delayed calls of N owners one owner at a time, as deactivating a crowd does.
void BM_CancelInvokesPerOwner(benchmark::State& state) {
    RegisterHostTypes();
    TypeRegistry::Instance().Register<Caller>("Bench.Caller");
    Runtime runtime;
    const int count = static_cast<int>(state.range(0));
    std::vector<Caller*> owners;
    for (int i = 0; i < count; ++i)
        owners.push_back(Entity::Create("Caller")->AddComponent<Caller>());
    runtime.Step(0.016f);
    for (auto _ : state) {
        state.PauseTiming();
        for (Caller* owner : owners)
            owner->InvokeRepeating("Ping", 10.0f, 1.0f);
        state.ResumeTiming();
        for (Caller* owner : owners)
            owner->CancelInvoke();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_CancelInvokesPerOwner)->RangeMultiplier(10)->Range(100, 10000)->Unit(benchmark::kMicrosecond);

} // namespace
