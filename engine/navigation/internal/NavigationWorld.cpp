/*
 * Turns a scene's terrains and static colliders into a Detour navigation mesh and answers position
 * and path queries on it. Build runs Collect to gather the sources, BuildTile on worker threads to
 * take each tile through Recast, then adds the finished tiles to the mesh and creates the query
 * object. Impl owns both Detour objects, and the queries return false while no query exists.
 * Agents register as raw pointers and are placed again after each build. Path work is rationed per
 * frame: FrameUpdate refills the budget and serves queued requests first, and TakePathBudget hands
 * out what is left.
 */
#include "engine/navigation/internal/NavigationWorld.h"

#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Terrain.h"
#include "engine/runtime/Runtime.h"
#include "engine/text/Format.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>
#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <thread>

namespace Engine {

namespace {

constexpr int kMaxAreas = 16; // Detour polygon flags are 16 bits: one per area
// Sizes the stack buffers in CalculatePath. A route through more polygons is cut at this length,
// so its last polygon is not the target's and the path is reported as partial.
constexpr int kMaxPathPolys = 1024;
// Size of the node pool Detour searches with. When a search runs out of nodes, findPath settles
// for the closest polygon it reached, which CalculatePath also reports as partial.
constexpr int kMaxQueryNodes = 8192;

// A triangle soup with one area per triangle (Recast area ids: engine area + 1, 0 = not walkable).
struct Geometry {
    std::vector<float> vertices;
    std::vector<int> triangles;
    std::vector<unsigned char> areas;
    Bounds bounds;
};

// Terrain triangles are not gathered up front: each tile cuts out its own patch, so only the
// terrain and its world position are kept here.
struct TerrainSource {
    const Terrain* terrain;
    Vector3 origin;
};

// The solid inside of a collider: Recast rasterises surfaces only, so without this the ground under
// a box taller than an agent would stay walkable.
struct Volume {
    std::vector<float> hull; // x, y, z of the footprint's convex hull
    float minY, maxY;
    unsigned char area; // of the top face
};

// What Collect gathers. The worker threads share one instance while tiles are built, so it must
// not change after Collect returns.
struct Sources {
    std::vector<TerrainSource> terrains;
    Geometry meshes; // static colliders
    std::vector<Volume> volumes;
    bool hasBounds = false;
    Bounds bounds;

    // The first box replaces the default one instead of joining it, otherwise the mesh would
    // stretch to wherever a default Bounds lies. Build treats hasBounds still being false as a
    // scene without sources.
    void Grow(const Bounds& b) {
        if (!hasBounds)
            bounds = b;
        else
            bounds.Encapsulate(b);
        hasBounds = true;
    }
};

// The shift by one keeps area 0 apart from Recast's null area, which is also 0. Area 0 becomes 1
// and area 2 becomes 3; BuildTile subtracts the one again before the data goes to Detour.
unsigned char RecastArea(int area) {
    return area == NavMesh::NotWalkableArea ? RC_NULL_AREA : static_cast<unsigned char>(area + 1);
}

// A box's corners in the world; spheres and capsules stand in as their world bounding boxes.
std::array<Vector3, 8> BoxCorners(const Collider& collider, const ColliderShape& shape) {
    const Transform& t = collider.transform();
    Vector3 center, half;
    Quaternion rotation = Quaternion::identity();
    if (shape.kind == ColliderShape::Kind::Box) {
        rotation = t.rotation();
        half = Vector3::Scale(shape.size, t.lossyScale()) * 0.5f;
        center = t.position() + rotation * Vector3::Scale(shape.center, t.lossyScale());
    } else {
        // These bounds are already in world space, so the rotation stays identity and no scale is
        // applied.
        const Bounds b = collider.bounds();
        center = b.center;
        half = b.extents;
    }
    std::array<Vector3, 8> corners;
    // The bits of i pick the signs: bit 0 for x, bit 1 for y, bit 2 for z. Corner 3 is (+x, +y,
    // -z), and the top face is 2, 3, 6, 7. The index table in AddTriangles relies on this
    // numbering.
    for (int i = 0; i < 8; ++i)
        corners[i] = center + rotation * Vector3((i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y,
                                                 (i & 4) ? half.z : -half.z);
    return corners;
}

// Andrew's monotone chain over the corners' x/z.
Volume MakeVolume(const std::array<Vector3, 8>& corners, unsigned char area) {
    std::vector<Vector3> pts(corners.begin(), corners.end());
    std::sort(pts.begin(), pts.end(),
              [](const Vector3& a, const Vector3& b) { return a.x < b.x || (a.x == b.x && a.z < b.z); });
    // Positive when o, a, b turn from the x axis towards z. Popping on <= 0 in the loops below
    // also drops duplicates and points in the middle of an edge, not just wrong turns.
    const auto cross = [](const Vector3& o, const Vector3& a, const Vector3& b) {
        return (a.x - o.x) * (b.z - o.z) - (a.z - o.z) * (b.x - o.x);
    };
    std::vector<Vector3> hull(2 * pts.size());
    size_t k = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], pts[i]) <= 0)
            --k;
        hull[k++] = pts[i];
    }
    // Second half of the outline, walked back from the last point. The limit t = k + 1 keeps this
    // pass from popping points that the first pass settled.
    for (size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && cross(hull[k - 2], hull[k - 1], pts[i - 1]) <= 0)
            --k;
        hull[k++] = pts[i - 1];
    }
    // The second pass ends on the starting point again, so the last entry is dropped.
    hull.resize(k - 1);
    Volume v{{}, corners[0].y, corners[0].y, area};
    for (const Vector3& c : corners)
        v.minY = std::min(v.minY, c.y), v.maxY = std::max(v.maxY, c.y);
    for (const Vector3& h : hull)
        v.hull.insert(v.hull.end(), {h.x, v.minY, h.z});
    return v;
}

// Appends one box as 8 vertices and 12 triangles, with one area entry per triangle so that areas
// stays parallel to triangles. The bounds must have been seeded by the caller, since corners are
// only added to them.
void AddTriangles(Geometry& g, const std::array<Vector3, 8>& corners, unsigned char area) {
    const int base = static_cast<int>(g.vertices.size() / 3);
    for (const Vector3& v : corners) {
        g.vertices.insert(g.vertices.end(), {v.x, v.y, v.z});
        g.bounds.Encapsulate(v);
    }
    // Faces wound counter-clockwise seen from outside in Recast's frame, so the top faces up.
    static constexpr int faces[12][3] = {{2, 6, 7}, {2, 7, 3}, {0, 1, 5}, {0, 5, 4}, {0, 4, 6}, {0, 6, 2},
                                         {1, 3, 7}, {1, 7, 5}, {0, 2, 3}, {0, 3, 1}, {4, 5, 7}, {4, 7, 6}};
    for (const auto& f : faces) {
        g.triangles.insert(g.triangles.end(), {base + f[0], base + f[1], base + f[2]});
        g.areas.push_back(area);
    }
}

Sources Collect(Scene& scene) {
    Sources sources;
    bool first = true;
    for (Entity* root : scene.GetRootGameObjects()) {
        if (!root->activeInHierarchy()) continue;
        for (Terrain* terrain : root->GetComponentsInChildren<Terrain>()) {
            if (!terrain->isActiveAndEnabled()) continue;
            const Vector3 o = terrain->transform().position();
            sources.terrains.push_back({terrain, o});
            // Heights are fractions of size().y. Starting with lo at 1 and hi at 0 lets the first
            // sample set both: samples 0.2 and 0.5 on a terrain 100 high give a box from 20 to 50
            // above its origin.
            float lo = 1, hi = 0;
            for (float h : terrain->heights())
                lo = std::min(lo, h), hi = std::max(hi, h);
            Bounds b;
            b.SetMinMax(o + Vector3(0, lo * terrain->size().y, 0),
                        o + Vector3(terrain->size().x, hi * terrain->size().y, terrain->size().z));
            sources.Grow(b);
        }
        for (Collider* collider : root->GetComponentsInChildren<Collider>()) {
            // Triggers and colliders attached to a rigidbody are left out, because the mesh is
            // baked once and holds only fixed geometry. CreateForScene repeats this test, so a
            // change here belongs there too.
            if (!collider->isActiveAndEnabled() || !collider->navigationStatic() || collider->isTrigger() ||
                collider->attachedRigidbody())
                continue;
            const ColliderShape shape = collider->shape();
            if (shape.kind == ColliderShape::Kind::Heightfield) continue; // its Terrain is the source
            int area = collider->navigationArea();
            if (area < 0 || area >= kMaxAreas) {
                Log::Error(Format("Collider '{0}': navigationArea {1} is outside 0..{2}; using 0 (walkable).",
                                  collider->entity().name(), area, kMaxAreas - 1),
                           collider);
                area = 0;
            }
            // Seeds the mesh bounds from the first accepted collider. This must come before
            // AddTriangles, which only extends the bounds.
            if (first) sources.meshes.bounds = collider->bounds(), first = false;
            const std::array<Vector3, 8> corners = BoxCorners(*collider, shape);
            AddTriangles(sources.meshes, corners, RecastArea(area));
            sources.volumes.push_back(MakeVolume(corners, RecastArea(area)));
            sources.Grow(sources.meshes.bounds);
        }
    }
    return sources;
}

// Adds the terrain triangles that overlap [lo, hi] in x/z.
void AddTerrainTriangles(const TerrainSource& src, const float* lo, const float* hi, Geometry& g) {
    const Terrain& t = *src.terrain;
    const int res = t.heightmapResolution();
    const float cw = t.size().x / static_cast<float>(res - 1);
    const float cl = t.size().z / static_cast<float>(res - 1);
    // Rounds outwards to whole height samples so that the patch covers the full range, then clamps
    // to the terrain. With samples 1 unit apart, origin 0 and a range of 10.3 to 20.2, x0 is 10
    // and x1 is 21: 12 samples, 11 cells.
    const int x0 = std::clamp(static_cast<int>(std::floor((lo[0] - src.origin.x) / cw)), 0, res - 1);
    const int x1 = std::clamp(static_cast<int>(std::ceil((hi[0] - src.origin.x) / cw)), 0, res - 1);
    const int z0 = std::clamp(static_cast<int>(std::floor((lo[2] - src.origin.z) / cl)), 0, res - 1);
    const int z1 = std::clamp(static_cast<int>(std::ceil((hi[2] - src.origin.z) / cl)), 0, res - 1);
    // A range beside the terrain clamps both ends to the same sample, which leaves no cell to add.
    if (x1 <= x0 || z1 <= z0) return;
    // Several terrains can add to the same Geometry, so indices start after the vertices already
    // there.
    const int base = static_cast<int>(g.vertices.size() / 3);
    const int w = x1 - x0 + 1;
    for (int z = z0; z <= z1; ++z)
        for (int x = x0; x <= x1; ++x)
            g.vertices.insert(g.vertices.end(),
                              {src.origin.x + static_cast<float>(x) * cw, src.origin.y + t.HeightAt(x, z),
                               src.origin.z + static_cast<float>(z) * cl});
    const unsigned char area = RecastArea(NavMesh::WalkableArea);
    for (int z = 0; z < z1 - z0; ++z)
        for (int x = 0; x < x1 - x0; ++x) {
            const int v00 = base + z * w + x, v10 = v00 + 1, v01 = v00 + w, v11 = v01 + 1;
            // Same diagonal as Terrain::SampleHeight; wound so the normal faces up.
            g.triangles.insert(g.triangles.end(), {v00, v01, v11, v00, v11, v10});
            g.areas.insert(g.areas.end(), {area, area});
        }
}

// One serialized tile, allocated by Detour. Null data means that the tile has nothing walkable or
// that a step failed; Build skips both alike.
struct TileData {
    unsigned char* data = nullptr;
    int size = 0;
};

// Runs the whole Recast pipeline for one tile. It runs on several threads at once, so it only
// reads the sources and settings and keeps its heightfields, meshes and context local.
TileData BuildTile(const Sources& sources, const NavMeshBuildSettings& s, const float* meshMin,
                   const float* meshMax, int tx, int tz) {
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentSlope;
    // Height and radius round up and climb rounds down, so the agent is never taken for smaller or
    // more agile than it is. With cells of 0.25, height 1.9 gives 8 cells, climb 0.6 gives 2 and
    // radius 0.6 gives 3.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    // Detour's own limit for vertices per polygon; dtCreateNavMeshData rejects a larger value.
    cfg.maxVertsPerPoly = 6;
    cfg.tileSize = s.tileSize;
    // The margin lets erosion and region building see the geometry next to the tile, so that
    // neighbouring tiles agree along their shared edge. With a radius of 3 cells the border is 6,
    // and a 64-cell tile is rasterised 76 cells wide.
    cfg.borderSize = cfg.walkableRadius + 3;
    cfg.width = cfg.height = cfg.tileSize + cfg.borderSize * 2;
    cfg.detailSampleDist = cfg.cs * 6;
    cfg.detailSampleMaxError = cfg.ch;
    const float tileWorld = static_cast<float>(cfg.tileSize) * cfg.cs;
    cfg.bmin[0] =
        meshMin[0] + static_cast<float>(tx) * tileWorld - static_cast<float>(cfg.borderSize) * cfg.cs;
    cfg.bmin[1] = meshMin[1];
    cfg.bmin[2] =
        meshMin[2] + static_cast<float>(tz) * tileWorld - static_cast<float>(cfg.borderSize) * cfg.cs;
    cfg.bmax[0] =
        meshMin[0] + static_cast<float>(tx + 1) * tileWorld + static_cast<float>(cfg.borderSize) * cfg.cs;
    cfg.bmax[1] = meshMax[1];
    cfg.bmax[2] =
        meshMin[2] + static_cast<float>(tz + 1) * tileWorld + static_cast<float>(cfg.borderSize) * cfg.cs;

    Geometry g;
    for (const TerrainSource& t : sources.terrains)
        AddTerrainTriangles(t, cfg.bmin, cfg.bmax, g);

    rcContext ctx(false);
    // Frees the Recast objects on every early return below. The finished tile data is a separate
    // allocation and outlives them.
    struct Owned {
        rcHeightfield* hf = rcAllocHeightfield();
        rcCompactHeightfield* chf = rcAllocCompactHeightfield();
        rcContourSet* cset = rcAllocContourSet();
        rcPolyMesh* pmesh = rcAllocPolyMesh();
        rcPolyMeshDetail* dmesh = rcAllocPolyMeshDetail();
        ~Owned() {
            rcFreeHeightField(hf);
            rcFreeCompactHeightfield(chf);
            rcFreeContourSet(cset);
            rcFreePolyMesh(pmesh);
            rcFreePolyMeshDetail(dmesh);
        }
    } o;
    if (!rcCreateHeightfield(&ctx, *o.hf, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return {};
    const auto rasterize = [&](const Geometry& geo) {
        // A tile without terrain, or a scene without colliders, is not an error; the other source
        // may still fill the heightfield.
        if (geo.triangles.empty()) return true;
        const int nt = static_cast<int>(geo.triangles.size() / 3);
        std::vector<unsigned char> areas(nt, RC_NULL_AREA);
        rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, geo.vertices.data(),
                                static_cast<int>(geo.vertices.size() / 3), geo.triangles.data(), nt,
                                areas.data());
        // Steep faces stay unwalkable; flat ones take their source's area (null for obstacles).
        for (int i = 0; i < nt; ++i)
            areas[i] = areas[i] == RC_WALKABLE_AREA ? geo.areas[i] : RC_NULL_AREA;
        return rcRasterizeTriangles(&ctx, geo.vertices.data(), static_cast<int>(geo.vertices.size() / 3),
                                    geo.triangles.data(), areas.data(), nt, *o.hf, cfg.walkableClimb);
    };
    if (!rasterize(g) || !rasterize(sources.meshes)) return {};
    // The filters must run before the compact heightfield is built, because that step keeps only
    // spans whose area is not null. The first one can turn a low unwalkable step back into
    // walkable ground, so the ledge test has to follow it.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *o.hf);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *o.hf);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *o.hf);
    if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *o.hf, *o.chf)) return {};
    for (const Volume& v : sources.volumes) {
        // Keep the top face of walkable volumes (its span floor lies at maxY); clear everything inside.
        const float top = v.area == RC_NULL_AREA ? v.maxY + cfg.ch : v.maxY - 2 * cfg.ch;
        rcMarkConvexPolyArea(&ctx, v.hull.data(), static_cast<int>(v.hull.size() / 3), v.minY - cfg.ch, top,
                             RC_NULL_AREA, *o.chf);
    }
    // Erosion comes after the volumes are cleared, so the agent's radius is also kept free around
    // boxes and obstacles.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *o.chf)) return {};
    // The region step reads the distance field, so it has to be built first.
    if (!rcBuildDistanceField(&ctx, *o.chf)) return {};
    if (!rcBuildRegions(&ctx, *o.chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea)) return {};
    if (!rcBuildContours(&ctx, *o.chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *o.cset)) return {};
    if (o.cset->nconts == 0) return {};
    if (!rcBuildPolyMesh(&ctx, *o.cset, cfg.maxVertsPerPoly, *o.pmesh)) return {};
    if (!rcBuildPolyMeshDetail(&ctx, *o.pmesh, *o.chf, cfg.detailSampleDist, cfg.detailSampleMaxError,
                               *o.dmesh))
        return {};
    if (o.pmesh->npolys == 0) return {};
    // Goes back to engine areas and gives each polygon one flag bit for its area, which
    // Impl::Filter tests. Recast area 3 becomes area 2 with flag 4; the highest area, 15, still
    // fits the 16-bit flags.
    for (int i = 0; i < o.pmesh->npolys; ++i) {
        const int area = o.pmesh->areas[i] == RC_NULL_AREA ? 0 : o.pmesh->areas[i] - 1;
        o.pmesh->areas[i] = static_cast<unsigned char>(area);
        o.pmesh->flags[i] = static_cast<unsigned short>(1u << area);
    }
    dtNavMeshCreateParams params{};
    params.verts = o.pmesh->verts;
    params.vertCount = o.pmesh->nverts;
    params.polys = o.pmesh->polys;
    params.polyAreas = o.pmesh->areas;
    params.polyFlags = o.pmesh->flags;
    params.polyCount = o.pmesh->npolys;
    params.nvp = o.pmesh->nvp;
    params.detailMeshes = o.dmesh->meshes;
    params.detailVerts = o.dmesh->verts;
    params.detailVertsCount = o.dmesh->nverts;
    params.detailTris = o.dmesh->tris;
    params.detailTriCount = o.dmesh->ntris;
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentClimb;
    params.tileX = tx;
    // Detour numbers tiles by x and y, where its y runs along the world's z axis.
    params.tileY = tz;
    // These bounds come from the polygon mesh, not from cfg: Recast has already taken the border
    // off them, so they match the tile's cell in the grid.
    rcVcopy(params.bmin, o.pmesh->bmin);
    rcVcopy(params.bmax, o.pmesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    TileData tile;
    if (!dtCreateNavMeshData(&params, &tile.data, &tile.size)) return {};
    return tile;
}

} // namespace

// Keeps the Detour types out of the header. The query points into the mesh, so the two are created
// and dropped together.
struct NavigationWorld::Impl {
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    Bounds bounds;
    int polyCount = 0;

    ~Impl() { Reset(); }
    // Frees the query before the mesh it refers to. The Detour free functions accept null, so this
    // also works before the first build and when called twice.
    void Reset() {
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
        query = nullptr;
        mesh = nullptr;
        polyCount = 0;
    }
    // Admits polygons whose area bit is set in the mask. Mask 5 allows areas 0 and 2, and -1
    // allows all 16; a mask of 0 matches nothing.
    static dtQueryFilter Filter(int areaMask) {
        dtQueryFilter filter;
        filter.setIncludeFlags(static_cast<unsigned short>(static_cast<unsigned>(areaMask) & 0xffffu));
        filter.setExcludeFlags(0);
        return filter;
    }
};

NavigationWorld::NavigationWorld() : impl_(std::make_unique<Impl>()) {}
// Agents can outlive this system, so they are told that they no longer stand on a mesh.
NavigationWorld::~NavigationWorld() {
    for (NavMeshAgent* agent : agents_)
        agent->onNavMesh_ = false;
}

void NavigationWorld::CreateForScene(Runtime& runtime, Scene& scene) {
    // One world per runtime: once it exists, later calls leave it as it is.
    if (runtime.FindSystem<NavigationWorld>()) return;
    const auto walkable = [](const Collider* c) {
        return c->isActiveAndEnabled() && c->navigationStatic() && !c->isTrigger() && !c->attachedRigidbody();
    };
    for (Entity* root : scene.GetRootGameObjects()) {
        if (!root->activeInHierarchy()) continue;
        for (const Terrain* terrain : root->GetComponentsInChildren<Terrain>())
            if (terrain->isActiveAndEnabled()) {
                runtime.System<NavigationWorld>();
                return;
            }
        for (const Collider* collider : root->GetComponentsInChildren<Collider>())
            if (walkable(collider)) {
                runtime.System<NavigationWorld>();
                return;
            }
    }
}

void NavigationWorld::SceneLoaded(Scene&) {
    Build();
}
// Queued requests belong to the mesh being dropped, so they go with it. The agents stay
// registered; the next Build places them again.
void NavigationWorld::SceneUnloading(Scene&) {
    impl_->Reset();
    pathQueue_.clear();
}

void NavigationWorld::FrameUpdate() {
    pathsLeft_ = pathBudget_;
    while (pathsLeft_ > 0 && !pathQueue_.empty()) {
        const PathRequest request = pathQueue_.front();
        pathQueue_.pop_front();
        NavMeshAgent* agent = request.agent.get();
        // An agent may have died, stopped waiting or asked again with a newer ticket since it was
        // queued. Such entries use none of the budget.
        if (!agent || !agent->pathPending_ || agent->pathTicket_ != request.ticket) continue; // dropped
        --pathsLeft_;
        agent->PlanPath(*this, true);
    }
}

// Refuses while the queue holds anything, so a new request cannot overtake those already waiting.
// With a budget of 8 and 10 queued requests, one frame serves 8, the next serves 2 and leaves 6 to
// take here.
bool NavigationWorld::TakePathBudget() {
    if (pathsLeft_ <= 0 || !pathQueue_.empty()) return false;
    --pathsLeft_;
    return true;
}

void NavigationWorld::QueuePath(NavMeshAgent& agent, uint64_t ticket) {
    pathQueue_.push_back({Ref<NavMeshAgent>(&agent), ticket});
}

bool NavigationWorld::hasMesh() const {
    return impl_->polyCount > 0;
}
Bounds NavigationWorld::bounds() const {
    return impl_->bounds;
}
void* NavigationWorld::detourMesh() const {
    return impl_->mesh;
}
void* NavigationWorld::detourQuery() const {
    return impl_->query;
}

bool NavigationWorld::Build() {
    impl_->Reset();
    // Each exit goes through here, failures included, because Reset has already dropped the mesh
    // the agents stood on. Place must not register or remove agents, as that would break this loop
    // over agents_.
    const auto finish = [this](bool built) {
        for (NavMeshAgent* agent : agents_)
            agent->Place();
        return built;
    };
    Sources sources = Collect(Runtime::Current().activeScene());
    if (!sources.hasBounds) {
        Log::Info("Navigation: the scene has no terrain and no collider marked navigationStatic; no "
                  "navigation mesh.");
        return finish(false);
    }
    const NavMeshBuildSettings& s = settings_;
    // The vertical padding keeps the lowest and highest surfaces away from the limits of the
    // heightfield, where Recast clips.
    float bmin[3] = {sources.bounds.min().x, sources.bounds.min().y - 1.0f, sources.bounds.min().z};
    float bmax[3] = {sources.bounds.max().x, sources.bounds.max().y + s.agentHeight + 1.0f,
                     sources.bounds.max().z};
    const float tileWorld = static_cast<float>(s.tileSize) * s.cellSize;
    const int tilesX = std::max(1, static_cast<int>(std::ceil((bmax[0] - bmin[0]) / tileWorld)));
    const int tilesZ = std::max(1, static_cast<int>(std::ceil((bmax[2] - bmin[2]) / tileWorld)));
    // Tile and polygon indices share 22 bits of a 32-bit polygon reference, which leaves the 10
    // salt bits that Detour's init demands. Nine tiles need 4 bits, so there are 16 tile slots
    // with up to 262144 polygons each; at the cap of 14 bits a tile holds 256.
    const int tileBits =
        std::min(static_cast<int>(std::ceil(std::log2(static_cast<double>(tilesX * tilesZ) + 1))), 14);
    if ((1 << tileBits) < tilesX * tilesZ) {
        Log::Error(
            Format("Navigation: {0} x {1} tiles are too many; raise cellSize or tileSize.", tilesX, tilesZ));
        return finish(false);
    }
    dtNavMeshParams params{};
    rcVcopy(params.orig, bmin);
    params.tileWidth = params.tileHeight = tileWorld;
    params.maxTiles = 1 << tileBits;
    params.maxPolys = 1 << (22 - tileBits);
    impl_->mesh = dtAllocNavMesh();
    if (dtStatusFailed(impl_->mesh->init(&params))) {
        Log::Error("Navigation: Detour could not initialise the navigation mesh.");
        impl_->Reset();
        return finish(false);
    }
    // Tiles are independent: build them on every core, add them on this thread.
    std::vector<std::pair<int, int>> coords;
    for (int z = 0; z < tilesZ; ++z)
        for (int x = 0; x < tilesX; ++x)
            coords.emplace_back(x, z);
    // Sized before the threads start, so each worker writes its own element and the vector never
    // moves.
    std::vector<TileData> tiles(coords.size());
    std::atomic<size_t> next = 0;
    // hardware_concurrency may return 0 when the count is unknown, hence the minimum of 1. More
    // threads than tiles would find nothing to do.
    const unsigned workers = std::max(
        1u, std::min<unsigned>(std::thread::hardware_concurrency(), static_cast<unsigned>(coords.size())));
    std::vector<std::thread> threads;
    for (unsigned w = 0; w < workers; ++w)
        threads.emplace_back([&] {
            // The atomic counter hands each index to one worker, so slow tiles do not hold up the
            // rest.
            for (size_t i = next++; i < coords.size(); i = next++)
                tiles[i] = BuildTile(sources, s, bmin, bmax, coords[i].first, coords[i].second);
        });
    for (std::thread& t : threads)
        t.join();
    for (TileData& tile : tiles) {
        if (!tile.data) continue;
        // With DT_TILE_FREE_DATA the mesh takes ownership of the data, but only if addTile
        // succeeds; after a failure it still has to be freed here.
        if (dtStatusFailed(impl_->mesh->addTile(tile.data, tile.size, DT_TILE_FREE_DATA, 0, nullptr)))
            dtFree(tile.data);
    }
    const dtNavMesh& mesh = *impl_->mesh;
    // Slots that hold no tile have a null header and are skipped.
    for (int i = 0; i < mesh.getMaxTiles(); ++i)
        if (const dtMeshTile* tile = mesh.getTile(i); tile && tile->header)
            impl_->polyCount += tile->header->polyCount;
    if (impl_->polyCount == 0) {
        Log::Warning(
            "Navigation: the walkable ground gave no navigation polygons (too steep, too small or covered).");
        impl_->Reset();
        return finish(false);
    }
    impl_->bounds.SetMinMax(Vector3(bmin[0], bmin[1], bmin[2]), Vector3(bmax[0], bmax[1], bmax[2]));
    impl_->query = dtAllocNavMeshQuery();
    impl_->query->init(impl_->mesh, kMaxQueryNodes);
    return finish(true);
}

bool NavigationWorld::SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance,
                                     int areaMask) const {
    hit = NavMeshHit{};
    // Written as a negation so that NaN is rejected together with negative distances.
    if (!impl_->query || !(maxDistance >= 0)) return false;
    const dtQueryFilter filter = Impl::Filter(areaMask);
    // Unlimited searches cover the whole mesh from wherever the source is.
    const Vector3 span = impl_->bounds.size();
    // The distance to the centre plus the full diagonal reaches every corner of the mesh, which
    // gives an infinite search a finite box.
    const float reach = std::isfinite(maxDistance)
                            ? maxDistance
                            : Vector3::Distance(source, impl_->bounds.center) + span.magnitude();
    const float center[3] = {source.x, source.y, source.z};
    dtPolyRef ref = 0;
    float nearest[3];
    // The search box costs with the polygons it covers: grow it from small until it holds a point
    // nearer than its half-size (nothing outside can be nearer then), the full reach at the latest.
    for (float half = std::min(reach, 4.0f);; half = std::min(half * 8.0f, reach)) {
        const float extents[3] = {half, half, half};
        ref = 0;
        if (dtStatusFailed(impl_->query->findNearestPoly(center, extents, &filter, &ref, nearest)))
            return false;
        if (half >= reach) break;
        if (ref && Vector3::Distance(source, Vector3(nearest[0], nearest[1], nearest[2])) <= half) break;
    }
    if (!ref) return false;
    const Vector3 position(nearest[0], nearest[1], nearest[2]);
    const float distance = Vector3::Distance(source, position);
    // The search area is a box, so a point near its corner can be farther away than maxDistance.
    if (distance > maxDistance) return false;
    unsigned char area = 0;
    impl_->mesh->getPolyArea(ref, &area);
    hit.position = position;
    hit.distance = distance;
    hit.mask = 1 << area;
    hit.hit = true;
    return true;
}

bool NavigationWorld::Snap(const Vector3& position, int areaMask, Vector3& onMesh) const {
    if (!impl_->query) return false;
    const dtQueryFilter filter = Impl::Filter(areaMask);
    const float extents[3] = {settings_.agentRadius * 2, settings_.agentHeight, settings_.agentRadius * 2};
    const float center[3] = {position.x, position.y, position.z};
    dtPolyRef ref = 0;
    float nearest[3];
    // findNearestPoly also succeeds when the box holds no matching polygon and then leaves the
    // reference at 0, so both are checked.
    if (dtStatusFailed(impl_->query->findNearestPoly(center, extents, &filter, &ref, nearest)) || !ref)
        return false;
    onMesh = Vector3(nearest[0], nearest[1], nearest[2]);
    return true;
}

// Finds the polygon corridor first and then pulls it straight into corners. The method is const,
// but the search writes to the query's node pool, so calls must not overlap on different threads.
bool NavigationWorld::CalculatePath(const Vector3& source, const Vector3& target, int areaMask,
                                    NavMeshPath& path) const {
    path.ClearCorners();
    if (!impl_->query) return false;
    dtNavMeshQuery& q = *impl_->query;
    const dtQueryFilter filter = Impl::Filter(areaMask);
    const float extents[3] = {settings_.agentRadius * 2, settings_.agentHeight, settings_.agentRadius * 2};
    const float start[3] = {source.x, source.y, source.z};
    const float end[3] = {target.x, target.y, target.z};
    dtPolyRef startRef = 0, endRef = 0;
    float startPt[3], endPt[3];
    q.findNearestPoly(start, extents, &filter, &startRef, startPt);
    q.findNearestPoly(end, extents, &filter, &endRef, endPt);
    if (!startRef || !endRef) return false;
    dtPolyRef polys[kMaxPathPolys];
    int count = 0;
    const dtStatus status =
        q.findPath(startRef, endRef, startPt, endPt, &filter, polys, &count, kMaxPathPolys);
    if (dtStatusFailed(status) || count == 0) return false;
    // When the target cannot be reached, findPath returns the corridor to the closest polygon it
    // found, so the last polygon differs from endRef.
    const bool partial = polys[count - 1] != endRef || dtStatusDetail(status, DT_PARTIAL_RESULT);
    float goal[3] = {endPt[0], endPt[1], endPt[2]};
    // The corners must end inside the corridor, so a partial path aims for the point of its last
    // polygon closest to the target.
    if (partial) q.closestPointOnPoly(polys[count - 1], endPt, goal, nullptr);
    float straight[kMaxPathPolys * 3];
    int corners = 0;
    if (dtStatusFailed(q.findStraightPath(startPt, goal, polys, count, straight, nullptr, nullptr, &corners,
                                          kMaxPathPolys)) ||
        corners == 0)
        return false;
    path.corners_.reserve(corners);
    for (int i = 0; i < corners; ++i)
        path.corners_.emplace_back(straight[i * 3], straight[i * 3 + 1], straight[i * 3 + 2]);
    path.status_ = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    return true;
}

void NavigationWorld::AddAgent(NavMeshAgent& agent) {
    agents_.push_back(&agent);
}
// The list holds plain pointers, so an agent has to be removed before it is destroyed. Queued path
// requests need no clean-up here, because their Ref reads empty by then.
void NavigationWorld::RemoveAgent(NavMeshAgent& agent) {
    std::erase(agents_, &agent);
}

} // namespace Engine
