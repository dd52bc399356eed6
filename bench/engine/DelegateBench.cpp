// The code-side callback list against the plain loop it replaces, at several handler counts.

#include "engine/events/Delegate.h"

#include <benchmark/benchmark.h>
#include <functional>
#include <vector>

namespace {

int handled = 0;
// Both benchmarks wrap this same function in a lambda, so the work per handler is equal and the
// difference lies in storage and dispatch.
void Handle(int v) {
    handled += v;
}

void HandlerCounts(benchmark::internal::Benchmark* b) {
    b->Arg(1)->Arg(16)->Arg(64)->Arg(256);
}

void BM_VectorOfStdFunction(benchmark::State& state) {
    const auto count = static_cast<size_t>(state.range(0));
    // The handlers are built before the timed loop, so only the calls are measured.
    std::vector<std::function<void(int)>> handlers(count, [](int v) { Handle(v); });
    for (auto _ : state)
        for (const auto& h : handlers)
            h(1);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_VectorOfStdFunction)->Apply(HandlerCounts);

void BM_DelegateInvoke(benchmark::State& state) {
    Engine::Delegate<void(int)> d;
    for (int64_t i = 0; i < state.range(0); ++i)
        d.Add([](int v) { Handle(v); });
    for (auto _ : state)
        d.Invoke(1);
    // One item is one handler call, as in the vector benchmark, so the two rates can be compared
    // at the same count.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DelegateInvoke)->Apply(HandlerCounts);

} // namespace
