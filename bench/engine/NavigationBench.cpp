/*
 * Times navigation mesh building, nearest-point sampling and path finding on a generated terrain,
 * the last two both through the engine's NavMesh calls and directly on Detour. The build benchmark
 * makes a world of its own, while the query benchmarks share one that is built on first use and
 * then kept. Each pair feeds the same points to both sides, so that their times can be compared.
 */
#include "engine/HostTypes.h"
#include "engine/core/Entity.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/internal/NavigationWorld.h"
#include "engine/physics/Terrain.h"
#include "engine/runtime/Runtime.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

namespace {

// A 512 m x 512 m rolling terrain (513² samples, up to 20 m high).
struct NavWorld {
    NavWorld() {
        Engine::RegisterHostTypes();
        runtime = std::make_unique<Engine::Runtime>();
        Engine::Entity* e = Engine::Entity::Create("Ground");
        auto* terrain = e->AddComponent<Engine::Terrain>();
        terrain->SetSize({512, 20, 512});
        // One sample per metre takes 513 of them to span 512 m. They are stored row by row along
        // z, and the wave keeps each between 0.25 and 0.75.
        std::vector<float> heights(513 * 513);
        for (int z = 0; z < 513; ++z)
            for (int x = 0; x < 513; ++x)
                heights[z * 513 + x] = 0.5f + 0.25f * std::sin(x * 0.03f) * std::cos(z * 0.025f);
        terrain->SetHeights(513, std::move(heights));
    }
    Engine::NavigationWorld& world() { return runtime->System<Engine::NavigationWorld>(); }
    std::unique_ptr<Engine::Runtime> runtime;
};

// The first call pays for creating the world and building its mesh, and later calls return the
// same one, so callers fetch it before their timed loop.
NavWorld& Built() {
    static NavWorld w;
    static bool built = w.world().Build();
    (void)built;
    return w;
}

Engine::Vector3 QueryPoint(int i) {
    return {20.0f + static_cast<float>((i * 37) % 97) * 4.8f, 10.0f,
            20.0f + static_cast<float>((i * 53) % 89) * 5.2f};
}

void BM_NavMeshBuild512(benchmark::State& state) {
    NavWorld w;
    for (auto _ : state)
        benchmark::DoNotOptimize(w.world().Build());
}
BENCHMARK(BM_NavMeshBuild512)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SamplePosition(benchmark::State& state) {
    Built();
    int i = 0;
    Engine::NavMeshHit hit;
    for (auto _ : state)
        benchmark::DoNotOptimize(Engine::NavMesh::SamplePosition(QueryPoint(i++), hit, 15.0f));
}
BENCHMARK(BM_SamplePosition);

// The same query made directly on Detour, for the wrapper's overhead.
void BM_SamplePositionDetour(benchmark::State& state) {
    auto* query = static_cast<dtNavMeshQuery*>(Built().world().detourQuery());
    dtQueryFilter filter;
    // Detour takes half the size of its search box, so this reaches 15 m each way, to match the 15
    // m given to SamplePosition.
    const float extents[3] = {15, 15, 15};
    int i = 0;
    for (auto _ : state) {
        const Engine::Vector3 p = QueryPoint(i++);
        const float center[3] = {p.x, p.y, p.z};
        dtPolyRef ref;
        float nearest[3];
        query->findNearestPoly(center, extents, &filter, &ref, nearest);
        benchmark::DoNotOptimize(ref);
    }
}
BENCHMARK(BM_SamplePositionDetour);

// Points on the mesh, for path queries between them.
const std::vector<Engine::Vector3>& OnMesh() {
    static const std::vector<Engine::Vector3> points = [] {
        Built();
        std::vector<Engine::Vector3> out;
        Engine::NavMeshHit hit;
        // Counts hits, not tries: a point with no mesh in reach is skipped, so the list ends with
        // exactly the 64 entries that the path benchmarks index with i % 64.
        for (int i = 0; out.size() < 64; ++i)
            if (Engine::NavMesh::SamplePosition(QueryPoint(i), hit, 30.0f)) out.push_back(hit.position);
        return out;
    }();
    return points;
}

void BM_CalculatePath(benchmark::State& state) {
    const auto& points = OnMesh();
    Engine::NavMeshPath path;
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Engine::NavMesh::CalculatePath(points[i % 64], points[(i + 1) % 64],
                                                                Engine::NavMesh::AllAreas, path));
        ++i;
    }
}
BENCHMARK(BM_CalculatePath)->Unit(benchmark::kMicrosecond);

void BM_CalculatePathDetour(benchmark::State& state) {
    const auto& points = OnMesh();
    auto* query = static_cast<dtNavMeshQuery*>(Built().world().detourQuery());
    dtQueryFilter filter;
    const float extents[3] = {1, 2, 1};
    std::vector<dtPolyRef> polys(1024);
    std::vector<float> straight(1024 * 3);
    size_t i = 0;
    for (auto _ : state) {
        const Engine::Vector3 a = points[i % 64], b = points[(i + 1) % 64];
        const float start[3] = {a.x, a.y, a.z}, end[3] = {b.x, b.y, b.z};
        dtPolyRef startRef, endRef;
        float sp[3], ep[3];
        // findPath starts from polygon references, so both ends are first tied to a polygon and
        // the nearest point on it.
        query->findNearestPoly(start, extents, &filter, &startRef, sp);
        query->findNearestPoly(end, extents, &filter, &endRef, ep);
        int count = 0, corners = 0;
        // The first call yields a corridor of polygons and the second its corner points; count
        // carries the corridor's length between them.
        query->findPath(startRef, endRef, sp, ep, &filter, polys.data(), &count, 1024);
        query->findStraightPath(sp, ep, polys.data(), count, straight.data(), nullptr, nullptr, &corners,
                                1024);
        benchmark::DoNotOptimize(corners);
        ++i;
    }
}
BENCHMARK(BM_CalculatePathDetour)->Unit(benchmark::kMicrosecond);

} // namespace
