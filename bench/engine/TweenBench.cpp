// 10,000 running float tweens advanced by one frame, ours against Debian's tweeny, same ease and work
// per tween (ease, blend, hand the value to a callback that stores it).
#include "engine/runtime/Runtime.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

#include <benchmark/benchmark.h>
#include <tweeny/tweeny.h>
#include <vector>

namespace {

constexpr int kTweens = 10000;

void BM_TweenManagerAdvance(benchmark::State& state) {
    Engine::Runtime runtime;
    std::vector<float> values(kTweens);
    for (int i = 0; i < kTweens; ++i)
        Engine::Tweens::Float(0, 1, 1 + i % 7, [&values, i](float v) { values[i] = v; })
            .SetEase(Engine::Ease::OutQuad)
            .SetLoops(-1, Engine::LoopType::Yoyo);
    auto& manager = runtime.System<Engine::TweenManager>();
    for (auto _ : state) {
        manager.Advance(0.016f, 0.016f);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * kTweens);
    state.counters["ns_per_tween"] = benchmark::Counter(
        double(state.iterations()) * kTweens, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TweenManagerAdvance)->Unit(benchmark::kMicrosecond);

void BM_TweenyStep(benchmark::State& state) {
    std::vector<float> values(kTweens);
    std::vector<tweeny::tween<float>> tweens;
    tweens.reserve(kTweens);
    for (int i = 0; i < kTweens; ++i) {
        auto tween = tweeny::from(0.0f).to(1.0f).during(1000 * (1 + i % 7)).via(tweeny::easing::quadraticOut);
        tween.onStep([&values, i](float v) {
            values[i] = v;
            return false;
        });
        tweens.push_back(std::move(tween));
    }
    for (auto _ : state) {
        for (auto& tween : tweens) {
            tween.step(16u);
            // tweeny has no loops: turn round at either end, as our endless yoyo does.
            if (tween.progress() >= 1.0f)
                tween.backward();
            else if (tween.progress() <= 0.0f)
                tween.forward();
        }
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * kTweens);
    state.counters["ns_per_tween"] = benchmark::Counter(
        double(state.iterations()) * kTweens, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TweenyStep)->Unit(benchmark::kMicrosecond);

} // namespace
