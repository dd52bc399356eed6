/*
 * Times the engine's matrix, quaternion, curve and random operations one by one. Inputs are
 * prepared outside the timed loops, and results go through DoNotOptimize so that the compiler
 * cannot drop the work.
 */
#include "engine/math/AnimationCurve.h"
#include "engine/math/Matrix4x4.h"
#include "engine/random/Random.h"

#include <benchmark/benchmark.h>

namespace Engine {
namespace {

// The per-frame work of a transform hierarchy: build local matrices, chain them, invert for world-to-local.
void BM_MatrixTrsChainAndInverse(benchmark::State& state) {
    const Matrix4x4 parent = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {1, 2, 1});
    float angle = 0.0f;
    for (auto _ : state) {
        const Matrix4x4 local = Matrix4x4::TRS({0, 1, 0}, Quaternion::Euler(0, angle, 0), Vector3::one());
        const Matrix4x4 world = parent * local;
        benchmark::DoNotOptimize(world.inverse());
        // A new angle each pass keeps the local matrix from being a constant that could be
        // computed once.
        angle += 0.5f;
    }
}
BENCHMARK(BM_MatrixTrsChainAndInverse);

void BM_QuaternionRotateVector(benchmark::State& state) {
    const Quaternion rotation = Quaternion::Euler(15, 75, -30);
    Vector3 v(1, 2, 3);
    for (auto _ : state) {
        // The result feeds the next pass, so each rotation has to wait for the one before it.
        v = rotation * v;
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(BM_QuaternionRotateVector);

void BM_QuaternionSlerp(benchmark::State& state) {
    const Quaternion a = Quaternion::Euler(0, 10, 0), b = Quaternion::Euler(40, 100, 5);
    float t = 0.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Quaternion::Slerp(a, b, t));
        // Sweeps the blend factor from 0 to just past 1 in steps of 0.001, then starts over.
        t = t > 1.0f ? 0.0f : t + 0.001f;
    }
}
BENCHMARK(BM_QuaternionSlerp);

void BM_AnimationCurveEvaluate(benchmark::State& state) {
    std::vector<Keyframe> keys;
    for (int i = 0; i < state.range(0); ++i)
        keys.emplace_back(static_cast<float>(i), static_cast<float>(i % 3), 0.5f, -0.5f);
    const AnimationCurve curve(std::move(keys));
    float t = 0.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(curve.Evaluate(t));
        // The keys end at count - 1, so the sweep also covers times past the last key: with 4
        // keys, 3.33, 3.7 and 4.07 lie beyond key 3 before the reset.
        t = t > static_cast<float>(state.range(0)) ? 0.0f : t + 0.37f;
    }
}
BENCHMARK(BM_AnimationCurveEvaluate)->Arg(4)->Arg(64);

void BM_RandomDraws(benchmark::State& state) {
    RandomGenerator generator(1);
    for (auto _ : state) {
        // One iteration makes both draws, so the reported time is their sum.
        benchmark::DoNotOptimize(generator.Range(0, 100));
        benchmark::DoNotOptimize(generator.insideUnitSphere());
    }
}
BENCHMARK(BM_RandomDraws);

} // namespace
} // namespace Engine
