#include "engine/physics/internal/PhysicsWorld.h"

#include "engine/core/Entity.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Terrain.h"
#include "engine/physics/internal/QueryGrid.h"
#include "engine/runtime/Runtime.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <algorithm>
#include <btBulletDynamicsCommon.h>
#include <cmath>
#include <map>
#include <mutex>
#include <set>

namespace Engine {

// Bullet objects of one live collider. The query object is in the query world (every collider, for
// scene queries and triggers); static solid colliders also have an object in the dynamics world;
// colliders of a body are children of its compound shape instead. What every step's sync reads of it is
// kept apart, in Impl::sync.
struct alignas(64) ColliderProxy {
    Collider* collider = nullptr;
    const Transform* transform = nullptr; // the collider's entity's, which it keeps for its whole life
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> query;
    uint32_t gridSlot = 0; // the query object's slot in Impl::grid
    Vector3 scale = Vector3::one();
    bool trigger = false;
    alignas(64) ColliderShape desc;
    std::unique_ptr<btCollisionObject> solid;
    const Entity* entity = nullptr; // the collider's, for the query filters without a trip through it
    size_t index = 0;               // in Impl::colliders and Impl::sync
    BodyProxy* body = nullptr;
    std::vector<float> heights; // heightfield samples in metres, kept alive for the shape
    float fieldMiddle = 0;      // heightfield: the height its shape is centred on, metres
    int fieldResolution = 0;    // heightfield: samples along each side
    // The same samples again in tiles of 4 x 4 (one cache line) for 3 x 3 cells, neighbouring tiles
    // sharing their border samples: a ray along the up axis reads its cell's four corners from one line
    // where rows of a large field are far apart.
    struct alignas(64) FieldTile {
        float heights[16];
    };
    std::vector<FieldTile> fieldTiles;
    int fieldTilesPerSide = 0;
    uint64_t fieldSerial = 0;      // heightfield: names these samples; a rebuilt field gets a new one
    uint32_t queryStamp = 0;       // dedups hits within one query
    PhysicsWorld* world = nullptr; // told when the collider's shape or trigger flag changes
};

struct BodyProxy {
    Rigidbody* body = nullptr;
    size_t index = 0; // in Impl::bodies
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> rigid;
    std::vector<ColliderProxy*> children; // compound child order
    bool shapeDirty = true;
    bool kinematic = false;
    float mass = 0;
    Vector3 stepVelocity; // velocity going into the last step, for contact reports
    Vector3 lastPosition;
    Quaternion lastRotation;
};

namespace {

constexpr float kMaxRayLength = 100000.0f; // "unlimited" rays stop at 100 km
constexpr int kStaticTag = 0;
constexpr int kBodyTag = 1;
constexpr int kFieldTileCells = 3; // cells along each side of a heightfield tile

// A Bullet object placed so that its pose (after the vtable pointer, 16-byte aligned) fills one cache
// line, and the line of Bullet's update counter, near its end, is known in advance. (Bullet's own
// allocation functions align to 16 bytes only.)
struct PoseLineObject : btCollisionObject {
    static constexpr size_t kPoseOffset = 16;
    static void* operator new(size_t size) {
        return static_cast<char*>(::operator new (size + 64, std::align_val_t{64})) + (64 - kPoseOffset);
    }
    static void operator delete(void* p) {
        ::operator delete (static_cast<char*>(p) - (64 - kPoseOffset), std::align_val_t{64});
    }
    /// The pose alone, to write in place, without the update counter (a line of its own, which the query
    /// world never reads).
    btTransform& pose() { return m_worldTransform; }
};

// Query objects side by side, in the order they were made. Every step's sync writes the pose of every
// moved collider's query object in the order of the live colliders; in a large world what such a
// scattered write costs is mostly the page walk to reach it, and a run of neighbouring colliders then
// shares a page. Freed places are handed out again first; the slabs are kept for the process's life.
class QueryObjectSlabs {
public:
    static QueryObjectSlabs& Instance() {
        static auto* slabs = new QueryObjectSlabs; // outlives every physics world, static ones included
        return *slabs;
    }
    void* Take() {
        const std::lock_guard lock(mutex_);
        if (!free_.empty()) {
            void* place = free_.back();
            free_.pop_back();
            return place;
        }
        if (next_ == end_) {
            next_ = static_cast<char*>(::operator new (kSlab, std::align_val_t{64}));
            end_ = next_ + kSlab;
            slabs_.push_back(next_);
        }
        void* place = next_ + kLead;
        next_ += kPlace;
        return place;
    }
    void Give(void* place) {
        const std::lock_guard lock(mutex_);
        free_.push_back(place);
    }

    // Each object starts this far into its place, so that its pose starts a line.
    static constexpr size_t kLead = 64 - PoseLineObject::kPoseOffset;
    static constexpr size_t kPlace = (kLead + sizeof(PoseLineObject) + 63) / 64 * 64;

private:
    static constexpr size_t kSlab = kPlace * 256;
    std::mutex mutex_;
    std::vector<char*> slabs_;
    std::vector<void*> free_;
    char* next_ = nullptr;
    char* end_ = nullptr;
};

// The query object of a live collider, from the slabs.
struct QueryObject final : PoseLineObject {
    static void* operator new(size_t) { return QueryObjectSlabs::Instance().Take(); }
    static void operator delete(void* p) { QueryObjectSlabs::Instance().Give(p); }
};
static_assert(QueryObjectSlabs::kLead + sizeof(QueryObject) <= QueryObjectSlabs::kPlace);

// Starts loading, for writing, the lines of a Bullet object a pose update writes: its pose, and with
// `counted` (setWorldTransform) its update counter.
void PrefetchPoseWrite(const btCollisionObject* object, bool counted) {
    const auto* bytes = reinterpret_cast<const char*>(object);
    __builtin_prefetch(bytes + PoseLineObject::kPoseOffset, 1);
    if (counted) __builtin_prefetch(bytes + sizeof(PoseLineObject) - 1, 1);
}

// A sphere that starts on a cache line: its bounds then read a single line of it.
struct LineAlignedSphere final : btSphereShape {
    using btSphereShape::btSphereShape;
    static void* operator new(size_t size) { return ::operator new (size, std::align_val_t{64}); }
    static void operator delete(void* p) { ::operator delete (p, std::align_val_t{64}); }
};

btVector3 ToBt(const Vector3& v) {
    return {v.x, v.y, v.z};
}
Vector3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
btQuaternion ToBt(const Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}
Quaternion FromBt(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}

uint64_t PairKey(const Collider& a, const Collider& b) {
    auto lo = static_cast<uint32_t>(std::min(a.instanceId(), b.instanceId()));
    auto hi = static_cast<uint32_t>(std::max(a.instanceId(), b.instanceId()));
    return (static_cast<uint64_t>(lo) << 32) | hi;
}

bool InvolvesId(uint64_t key, int id) {
    const auto u = static_cast<uint32_t>(id);
    return static_cast<uint32_t>(key >> 32) == u || static_cast<uint32_t>(key) == u;
}

Vector3 AbsScale(const Vector3& s) {
    return {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
}

// The world pose of a shape whose scaled centre sits `offset` from its entity's origin.
btTransform PoseAt(const Transform& t, const Vector3& offset) {
    const Vector3 position = t.position();
    const Quaternion rotation = t.rotation();
    return btTransform(ToBt(rotation), ToBt(position + rotation * offset));
}

// The world pose of a collider's shape: its entity's pose, moved by the scaled centre.
btTransform ShapePose(const ColliderProxy& p) {
    const Transform& t = *p.transform;
    if (p.desc.kind == ColliderShape::Kind::Heightfield) {
        const Vector3 size = p.desc.terrain ? p.desc.terrain->size() : Vector3::zero();
        // Bullet centres a heightfield on the middle of its box; ours starts at the entity.
        return btTransform(btQuaternion::getIdentity(),
                           ToBt(t.position() + Vector3(size.x * 0.5f, p.fieldMiddle, size.z * 0.5f)));
    }
    return PoseAt(t, Vector3::Scale(p.desc.center, p.scale));
}

// A heightfield's samples, size and centre height go to `p`, which keeps the samples alive for the shape.
std::unique_ptr<btCollisionShape> MakeShape(const ColliderShape& desc, const Vector3& signedScale,
                                            ColliderProxy& p) {
    const Vector3 s = AbsScale(signedScale);
    switch (desc.kind) {
    case ColliderShape::Kind::Sphere:
        return std::make_unique<LineAlignedSphere>(std::max(desc.radius * std::max({s.x, s.y, s.z}), 1e-4f));
    case ColliderShape::Kind::Box: {
        const Vector3 half = Vector3::Max(Vector3::Scale(desc.size, s) * 0.5f, Vector3::one() * 1e-4f);
        auto box = std::make_unique<btBoxShape>(ToBt(half));
        box->setMargin(std::min({0.04f, half.x, half.y, half.z}));
        return box;
    }
    case ColliderShape::Kind::Capsule: {
        const int axis = std::clamp(desc.direction, 0, 2);
        const float axisScale = s[axis];
        const float sideScale = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
        const float radius = std::max(desc.radius * sideScale, 1e-4f);
        const float cylinder = std::max(desc.height * axisScale - 2.0f * radius, 0.0f);
        if (axis == 0) return std::make_unique<btCapsuleShapeX>(radius, cylinder);
        if (axis == 2) return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
        return std::make_unique<btCapsuleShape>(radius, cylinder);
    }
    case ColliderShape::Kind::Heightfield: {
        const Terrain* terrain = desc.terrain;
        const int resolution = terrain ? terrain->heightmapResolution() : 2;
        std::vector<float>& heights = p.heights;
        heights.assign(static_cast<size_t>(resolution) * resolution, 0.0f);
        Vector3 size = terrain ? terrain->size() : Vector3(1, 0, 1);
        if (terrain)
            for (size_t i = 0; i < heights.size(); ++i)
                heights[i] = terrain->heights()[i] * size.y;
        const float lo = *std::min_element(heights.begin(), heights.end());
        const float hi = *std::max_element(heights.begin(), heights.end());
        const float top = std::max(hi, lo + 1e-4f);
        // Bullet centres the field on the middle of its height range: the pose moves it back.
        p.fieldMiddle = (lo + top) * 0.5f;
        p.fieldResolution = resolution;
        const int cells = resolution - 1;
        const int tiles = (cells + kFieldTileCells - 1) / kFieldTileCells;
        p.fieldTilesPerSide = tiles;
        p.fieldTiles.assign(static_cast<size_t>(tiles) * static_cast<size_t>(tiles), {});
        for (int tz = 0; tz < tiles; ++tz)
            for (int tx = 0; tx < tiles; ++tx)
                for (int lz = 0; lz < 4; ++lz)
                    for (int lx = 0; lx < 4; ++lx) {
                        // Past the field's last sample (never read) the tile repeats it.
                        const int x = std::min(tx * kFieldTileCells + lx, resolution - 1);
                        const int z = std::min(tz * kFieldTileCells + lz, resolution - 1);
                        p.fieldTiles[static_cast<size_t>(tz) * static_cast<size_t>(tiles) +
                                     static_cast<size_t>(tx)]
                            .heights[lz * 4 + lx] =
                            heights[static_cast<size_t>(z) * static_cast<size_t>(resolution) +
                                    static_cast<size_t>(x)];
                    }
        auto field = std::make_unique<btHeightfieldTerrainShape>(resolution, resolution, heights.data(), 1.0f,
                                                                 lo, top, 1, PHY_FLOAT, true);
        field->setLocalScaling(btVector3(size.x / static_cast<float>(resolution - 1), 1.0f,
                                         size.z / static_cast<float>(resolution - 1)));
        return field;
    }
    }
    return nullptr;
}

ColliderProxy* ProxyOf(const btCollisionObject* object) {
    return object->getUserIndex() == kStaticTag ? static_cast<ColliderProxy*>(object->getUserPointer())
                                                : nullptr;
}

bool LayerAllowed(const Entity& entity, int mask) {
    return (static_cast<uint32_t>(mask) >> static_cast<uint32_t>(entity.layer() & 31)) & 1u;
}

} // namespace

struct PhysicsWorld::Impl {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &config};
    btCollisionDispatcher queryDispatcher{&config};
    btDbvtBroadphase queryBroadphase;
    btCollisionWorld queries{&queryDispatcher, &queryBroadphase, &config};
    // The query objects again, for short rays and small probes. Only queries the grid cannot answer walk
    // the query world's tree, so moved colliders reach the tree when such a query comes, not every step.
    QueryGrid grid;
    std::vector<ColliderProxy*> treeStale;
    /// What a step's sync reads of a live collider, one entry per collider in the order of `colliders`
    /// (entry i is colliders[i]'s): the walk streams over this array instead of reaching into each
    /// proxy, collider component and shape. A collider's shape and trigger flag are not read to notice
    /// a change: its setters say so (`changed`), and only terrains, which change behind their collider's
    /// back, are compared every step.
    struct ColliderSync {
        const Transform* transform = nullptr;
        uint64_t poseVersion = 0;                // the transform's hierarchyVersion() at the last pose update
        btCollisionObject* query = nullptr;      // a PoseLineObject
        const btCollisionShape* shape = nullptr; // its bounds, for shapes other than spheres
        Vector3 scale = Vector3::one();          // the lossy scale the shape was built for
        Vector3 offset = Vector3::zero();        // the shape's centre from the entity's origin, scaled
        float sphereExtent = 0;                  // a sphere's bounds around its centre (its margin)
        uint32_t gridSlot = 0;
        uint32_t staleIndex = 0; // in `treeStale`, while treeStale
        ColliderShape::Kind kind = ColliderShape::Kind::Sphere;
        bool changed = false;   // its shape or trigger flag may differ from what it was attached with
        bool treeStale = false; // moved since the query world's tree last took its bounds
        bool solid = false;     // has an object in the dynamics world
        bool carried = false;   // belongs to a rigid body
    };
    std::vector<ColliderSync> sync;
    std::vector<ColliderProxy*> fields;   // live heightfields, whose samples a ray along the up axis reads
    std::vector<ColliderProxy*> triggers; // live triggers, in the order of `colliders` when not stale
    bool triggersStale = false;
    /// The terrain tile (3 x 3 cells) under a ground-following character's last ray, kept by the grid
    /// slot of one of its colliders. Characters cast in slot order and mostly stay in one tile from frame
    /// to frame, stepping from cell to cell within it, so their rays read this array in order instead of
    /// a terrain line each, which in a large world lie far apart (and on as many pages). A copy is named
    /// by the field's serial and the tile, so it only ever stands in for the samples it was taken from.
    struct FieldCellCopy {
        uint64_t field = 0; // the field's serial; 0 while nothing is kept
        size_t tile = 0;    // in the field's tiles
        float heights[16] = {};
    };
    std::vector<FieldCellCopy> fieldCells;
    uint64_t fieldSerials = 0;

    std::vector<std::unique_ptr<ColliderProxy>> colliders;
    std::vector<std::unique_ptr<BodyProxy>> bodies;
    bool unloading = false;        // no exits are delivered while a scene goes away
    bool solidBoundsStale = false; // static solids moved while no body was there to meet them
    uint32_t queryStamp = 0;
    uint32_t nextRaySlot = 0; // the grid slot the owner of the next ground-following ray likely has

    struct Pair {
        Ref<Collider> a, b;
    };
    std::map<uint64_t, Pair> triggerPairs; // ordered by key so delivery order is deterministic
    std::set<uint64_t> touching;           // solid pairs in contact after the last step

    BodyProxy* FindBody(const Collider& collider) const {
        for (const Entity* e = &collider.entity(); e; e = e->parent())
            for (size_t i = 0; i < e->componentCount(); ++i)
                if (auto* body = dynamic_cast<Rigidbody*>(&e->componentAt(i)); body && ProxySlot(*body))
                    return ProxySlot(*body);
        return nullptr;
    }

    void Attach(ColliderProxy& p) {
        Collider& c = *p.collider;
        p.desc = c.shape();
        p.scale = c.transform().lossyScale();
        p.trigger = c.isTrigger();
        p.shape = MakeShape(p.desc, p.scale, p);
        p.query = std::make_unique<QueryObject>();
        p.query->setCollisionShape(p.shape.get());
        p.query->setUserPointer(&p);
        p.query->setUserIndex(kStaticTag);
        p.query->setWorldTransform(ShapePose(p));
        queries.addCollisionObject(p.query.get());
        btVector3 lo, hi;
        p.shape->getAabb(p.query->getWorldTransform(), lo, hi);
        p.gridSlot = grid.Add(p.query.get(), p.entity, p.trigger, lo, hi);
        ColliderSync& s = sync[p.index];
        s = ColliderSync{};
        s.transform = p.transform;
        s.poseVersion = c.transform().hierarchyVersion();
        s.query = p.query.get();
        s.shape = p.shape.get();
        s.scale = p.scale;
        s.offset = Vector3::Scale(p.desc.center, p.scale);
        s.sphereExtent = p.desc.kind == ColliderShape::Kind::Sphere ? p.shape->getMargin() : 0.0f;
        s.gridSlot = p.gridSlot;
        s.kind = p.desc.kind;
        if (p.gridSlot >= fieldCells.size()) fieldCells.resize(p.gridSlot + 1);
        if (p.desc.kind == ColliderShape::Kind::Heightfield) {
            p.fieldSerial = ++fieldSerials;
            fields.push_back(&p);
        }
        if (p.trigger) {
            triggers.push_back(&p);
            triggersStale = true;
        }
        p.body = p.desc.kind == ColliderShape::Kind::Heightfield ? nullptr : FindBody(c);
        s.carried = p.body != nullptr;
        if (p.trigger) return;
        if (p.body) {
            p.body->children.push_back(&p);
            p.body->shapeDirty = true;
            return;
        }
        p.solid = std::make_unique<PoseLineObject>();
        p.solid->setCollisionShape(p.shape.get());
        p.solid->setUserPointer(&p);
        p.solid->setUserIndex(kStaticTag);
        p.solid->setWorldTransform(p.query->getWorldTransform());
        dynamics.addCollisionObject(p.solid.get(), btBroadphaseProxy::StaticFilter,
                                    btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
        // Static geometry is not re-bounded by every step (the world does not force all bounds); its
        // bounds follow its entity in SyncCollider, only when the entity moved.
        p.solid->setActivationState(ISLAND_SLEEPING);
        s.solid = true;
    }

    void Detach(ColliderProxy& p) {
        if (p.query) {
            queries.removeCollisionObject(p.query.get());
            grid.Remove(p.gridSlot);
            std::erase(fields, &p);
            if (p.trigger) std::erase(triggers, &p);
        }
        if (ColliderSync& s = sync[p.index]; s.treeStale) {
            ColliderProxy* last = treeStale.back();
            treeStale[s.staleIndex] = last;
            sync[last->index].staleIndex = s.staleIndex;
            treeStale.pop_back();
            s.treeStale = false;
        }
        if (p.solid) dynamics.removeCollisionObject(p.solid.get());
        if (p.body) {
            auto& children = p.body->children;
            if (auto it = std::find(children.begin(), children.end(), &p); it != children.end()) {
                children.erase(it);
                // The compound must not point at the shape freed below, even until the next step.
                p.body->compound->removeChildShape(p.shape.get());
                p.body->shapeDirty = true;
            }
            p.body = nullptr;
        }
        p.query.reset();
        p.solid.reset();
        p.shape.reset();
    }

    void RebuildBody(BodyProxy& b) {
        Rigidbody& body = *b.body;
        const btTransform bodyPose(ToBt(body.transform().rotation()), ToBt(body.transform().position()));
        const btTransform inverse = bodyPose.inverse();
        while (b.compound->getNumChildShapes() > 0)
            b.compound->removeChildShapeByIndex(0);
        for (ColliderProxy* child : b.children)
            b.compound->addChildShape(inverse * ShapePose(*child), child->shape.get());
        const bool kinematic = body.isKinematic();
        const float mass = kinematic ? 0.0f : body.mass();
        btVector3 inertia(1, 1, 1);
        if (b.compound->getNumChildShapes() > 0 && !kinematic)
            b.compound->calculateLocalInertia(mass, inertia);
        else
            inertia *= mass;
        dynamics.removeRigidBody(b.rigid.get());
        b.rigid->setCollisionShape(b.compound.get());
        b.rigid->setMassProps(mass, inertia);
        int flags = b.rigid->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
        if (kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        b.rigid->setCollisionFlags(flags);
        b.rigid->updateInertiaTensor();
        b.kinematic = kinematic;
        b.mass = body.mass();
        dynamics.addRigidBody(b.rigid.get());
        b.shapeDirty = false;
    }

    void Reattach(ColliderProxy& p) {
        Detach(p);
        Attach(p);
    }

    /// Brings colliders[i] up to date with its entity's pose, and with its collider when that said its
    /// shape or trigger flag changed.
    void SyncCollider(size_t i) {
        ColliderSync& s = sync[i];
        if (s.changed || s.kind == ColliderShape::Kind::Heightfield) {
            s.changed = false;
            ColliderProxy& p = *colliders[i];
            const Collider& c = *p.collider;
            if (c.isTrigger() != p.trigger || !(c.shape() == p.desc)) {
                Reattach(p);
                return;
            }
        }
        const uint64_t version = s.transform->hierarchyVersion();
        if (version == s.poseVersion) return;
        if (!(s.transform->lossyScale() == s.scale)) {
            Reattach(*colliders[i]);
            return;
        }
        s.poseVersion = version;
        // The pose is built where it goes, as PoseAt builds it: the rotation's narrow stores, read back
        // whole from a copy, would wait for them and for every store before them to reach the cache.
        btTransform& pose = static_cast<PoseLineObject*>(s.query)->pose();
        btVector3 origin;
        if (s.kind == ColliderShape::Kind::Heightfield) {
            pose = ShapePose(*colliders[i]);
            origin = pose.getOrigin();
        } else {
            const Vector3 position = s.transform->position();
            const Quaternion rotation = s.transform->rotation();
            origin = ToBt(position + rotation * s.offset);
            pose.getBasis().setRotation(ToBt(rotation));
            pose.setOrigin(origin);
        }
        btVector3 lo, hi;
        if (s.kind == ColliderShape::Kind::Sphere) {
            // What the sphere's own bounds give: its centre, widened by its margin on every axis.
            const btVector3 extent(s.sphereExtent, s.sphereExtent, s.sphereExtent);
            lo = origin - extent;
            hi = origin + extent;
        } else {
            s.shape->getAabb(pose, lo, hi);
        }
        grid.Move(s.gridSlot, lo, hi);
        if (!s.treeStale) {
            s.treeStale = true;
            s.staleIndex = static_cast<uint32_t>(treeStale.size());
            treeStale.push_back(colliders[i].get());
        }
        if (s.solid) {
            // Static geometry meets nothing in the dynamics world until a body is there: its pose and
            // bounds are taken when one is (FixedStep).
            if (bodies.empty()) {
                solidBoundsStale = true;
            } else {
                btCollisionObject& solid = *colliders[i]->solid;
                solid.setWorldTransform(pose);
                dynamics.updateSingleAabb(&solid);
            }
        }
    }

    void PrepareBody(BodyProxy& b, const Vector3& gravity, float dt) {
        Rigidbody& body = *b.body;
        Transform& t = body.transform();
        if (body.pendingPosition_) t.SetPosition(*std::exchange(body.pendingPosition_, std::nullopt));
        if (body.pendingRotation_) t.SetRotation(*std::exchange(body.pendingRotation_, std::nullopt));
        if (b.shapeDirty || b.kinematic != body.isKinematic() || b.mass != body.mass()) {
            RebuildBody(b);
        } else {
            // Colliders may move relative to their body (animated children).
            const btTransform inverse = btTransform(ToBt(t.rotation()), ToBt(t.position())).inverse();
            for (size_t i = 0; i < b.children.size(); ++i) {
                ColliderProxy& child = *b.children[i];
                b.compound->updateChildTransform(static_cast<int>(i), inverse * ShapePose(child),
                                                 i + 1 == b.children.size());
            }
        }
        const Vector3 position = t.position();
        const Quaternion rotation = t.rotation();
        b.stepVelocity = body.velocity_;
        if (b.kinematic || !(position == b.lastPosition) || !(rotation == b.lastRotation)) {
            const btTransform pose(ToBt(rotation), ToBt(position));
            b.rigid->setWorldTransform(pose);
            // A kinematic body keeps its previous pose as the interpolation pose: Bullet derives its
            // velocity from the two, which is what lets it push dynamic bodies out of the way.
            if (!b.kinematic) b.rigid->setInterpolationWorldTransform(pose);
            b.lastPosition = position;
            b.lastRotation = rotation;
        }
        if (b.kinematic) {
            body.pendingForce_ = body.pendingTorque_ = Vector3::zero();
            return;
        }
        b.rigid->setGravity(body.useGravity() ? ToBt(gravity) : btVector3(0, 0, 0));
        // Our drag divides velocity by (1 + drag·dt) per step; Bullet damps by (1 - d)^dt.
        const auto damping = [dt](float drag) {
            return std::clamp(1.0f - std::pow(1.0f + std::max(drag, 0.0f) * dt, -1.0f / dt), 0.0f, 1.0f);
        };
        b.rigid->setDamping(damping(body.drag()), damping(body.angularDrag()));
        b.rigid->setLinearVelocity(ToBt(body.velocity_));
        b.rigid->setAngularVelocity(ToBt(body.angularVelocity_));
        b.rigid->applyCentralForce(ToBt(body.pendingForce_));
        b.rigid->applyTorque(ToBt(body.pendingTorque_));
        body.pendingForce_ = body.pendingTorque_ = Vector3::zero();
        b.rigid->activate(true);
    }

    void FinishBody(BodyProxy& b) {
        if (b.kinematic) return;
        Rigidbody& body = *b.body;
        const btTransform& pose = b.rigid->getWorldTransform();
        body.transform().SetPositionAndRotation(FromBt(pose.getOrigin()),
                                                FromBt(pose.getRotation()).normalized());
        b.lastPosition = body.transform().position();
        b.lastRotation = body.transform().rotation();
        body.velocity_ = FromBt(b.rigid->getLinearVelocity());
        body.angularVelocity_ = FromBt(b.rigid->getAngularVelocity());
    }

    // The collider a contact point refers to on one side of a dynamics-world manifold.
    static Collider* ContactSide(const btCollisionObject* object, int childIndex) {
        if (object->getUserIndex() == kStaticTag)
            return static_cast<ColliderProxy*>(object->getUserPointer())->collider;
        auto* body = static_cast<BodyProxy*>(object->getUserPointer());
        if (body->children.empty()) return nullptr;
        const size_t i = childIndex >= 0 && static_cast<size_t>(childIndex) < body->children.size()
                             ? static_cast<size_t>(childIndex)
                             : 0;
        return body->children[i]->collider;
    }

    // The velocity a collider had going into the step: after it the contact has already stopped it.
    static Vector3 VelocityOf(const Collider& collider) {
        const BodyProxy* body = collider.proxy_ ? collider.proxy_->body : nullptr;
        return body ? body->stepVelocity : Vector3::zero();
    }

    /// Where a point lies over a heightfield's samples: the tile of its cell (null when the point is off
    /// the field), where in the tile the cell's corners are (h00 and h10 at [corner] and [corner + 1], h01
    /// and h11 4 further on), and its place in the cell.
    struct FieldSpot {
        const ColliderProxy::FieldTile* tile = nullptr;
        size_t tileIndex = 0;
        int corner = 0;
        float u = 0, v = 0;
    };
    /// False when the field's scale leaves its cells undefined (its shape's own ray test answers then).
    static bool LocateOnField(const ColliderProxy& p, const btVector3& at, FieldSpot& spot) {
        const btVector3& scale = p.shape->getLocalScaling();
        const int cells = p.fieldResolution - 1;
        if (!(scale.x() > 0 && scale.z() > 0) || cells < 1) return false;
        const btVector3& origin = p.query->getWorldTransform().getOrigin();
        const float half = static_cast<float>(cells) * 0.5f;
        const float gx = (at.x() - origin.x()) / scale.x() + half;
        const float gz = (at.z() - origin.z()) / scale.z() + half;
        if (!(gx >= 0 && gz >= 0 && gx < static_cast<float>(cells) && gz < static_cast<float>(cells)))
            return true;
        const int ix = static_cast<int>(gx), iz = static_cast<int>(gz);
        spot.u = gx - static_cast<float>(ix);
        spot.v = gz - static_cast<float>(iz);
        const int tx = ix / kFieldTileCells, tz = iz / kFieldTileCells;
        spot.tileIndex =
            static_cast<size_t>(tz) * static_cast<size_t>(p.fieldTilesPerSide) + static_cast<size_t>(tx);
        spot.tile = &p.fieldTiles[spot.tileIndex];
        spot.corner = (iz - tz * kFieldTileCells) * 4 + (ix - tx * kFieldTileCells);
        return true;
    }

    /// A ray along the up axis against a heightfield, answered from the samples of the one cell under it:
    /// the cell's two triangles, split and wound as the shape splits them, hit only when the ray crosses
    /// the surface, reported with the normal facing the ray's start, as the shape's own ray test reports
    /// it. False when `object` is not a heightfield. With `copy`, the cell's tile comes from it when it
    /// holds it, and is kept in it when it does not.
    template <class Callback>
    static bool RayAlongFieldAxis(const btCollisionObject& object, const btVector3& from, const btVector3& to,
                                  Callback& callback, FieldCellCopy* copy) {
        const ColliderProxy* p = ProxyOf(&object);
        if (!p || p->desc.kind != ColliderShape::Kind::Heightfield) return false;
        FieldSpot spot;
        if (!LocateOnField(*p, from, spot)) return false;
        if (!spot.tile) return true;
        const float* heights = spot.tile->heights;
        if (copy && copy->field == p->fieldSerial && copy->tile == spot.tileIndex) {
            heights = copy->heights;
        } else if (copy) {
            copy->field = p->fieldSerial;
            copy->tile = spot.tileIndex;
            std::copy_n(spot.tile->heights, 16, copy->heights);
        }
        const float* corners = heights + spot.corner;
        const float h00 = corners[0], h10 = corners[1], h01 = corners[4], h11 = corners[5];
        const float u = spot.u, v = spot.v;
        const btVector3 origin = object.getWorldTransform().getOrigin();
        const btVector3& scale = p->shape->getLocalScaling();
        const float sx = scale.x(), sz = scale.z();
        float height;
        btVector3 normal;
        // The cell splits along its diagonal from (x, z) to (x + 1, z + 1); on it, the first triangle.
        if (v >= u) {
            height = h00 + u * (h11 - h01) + v * (h01 - h00);
            normal = btVector3(sz * (h01 - h11), sx * sz, -sx * (h01 - h00));
        } else {
            height = h00 + u * (h10 - h00) + v * (h11 - h10);
            normal = btVector3(-sz * (h10 - h00), sx * sz, sx * (h10 - h11));
        }
        const float surface = origin.y() + (height - p->fieldMiddle);
        const float above = from.y() - surface, below = to.y() - surface;
        if (above * below >= 0) return true; // starts or ends on the surface, or does not cross it
        const float fraction = above / (above - below);
        if (!(fraction < callback.m_closestHitFraction)) return true;
        normal.normalize();
        if (above < 0) normal = -normal;
        btCollisionWorld::LocalRayResult result(&object, nullptr, normal, fraction);
        callback.addSingleResult(result, true);
        return true;
    }

    /// Starts loading what a ray along the up axis through `at` reads first, its grid cell (unless `cell` is
    /// false) and the terrain samples under it (unless `copy` holds them), so that the loads overlap instead
    /// of following one another.
    void PrefetchVerticalRay(const btVector3& at, bool cell, const FieldCellCopy* copy) {
        if (fields.size() > 4) return;
        if (cell) grid.Prefetch(at);
        for (const ColliderProxy* field : fields)
            if (FieldSpot spot; LocateOnField(*field, at, spot) && spot.tile &&
                                !(copy && copy->field == field->fieldSerial && copy->tile == spot.tileIndex))
                __builtin_prefetch(spot.tile);
    }
    FieldCellCopy* CopyFor(uint32_t slot) { return slot < fieldCells.size() ? &fieldCells[slot] : nullptr; }

    /// Brings the query world's tree up to date with every collider moved since it last was.
    void FlushTree() {
        if (treeStale.empty()) return;
        for (ColliderProxy* p : treeStale) {
            queries.updateSingleAabb(p->query.get());
            sync[p->index].treeStale = false;
        }
        treeStale.clear();
        btDbvt& tree = queryBroadphase.m_sets[0];
        tree.optimizeIncremental(1 + tree.m_leaves / 64);
    }

    /// The query world's contact test of `probe`, on the grid when the probe is small enough: the same
    /// filter and the same pair test for each object whose bounds meet the probe's.
    void ContactTest(btCollisionObject* probe, btCollisionWorld::ContactResultCallback& callback) {
        btVector3 lo, hi;
        probe->getCollisionShape()->getAabb(probe->getWorldTransform(), lo, hi);
        const auto test = [&](const QueryGrid::Candidate& candidate) {
            btCollisionObject* other = candidate.object();
            if (other != probe && callback.needsCollision(other->getBroadphaseHandle()))
                queries.contactPairTest(probe, other, callback);
        };
        if (grid.Query(lo, hi, test)) return;
        FlushTree();
        queries.contactTest(probe, callback);
    }

    bool QueryAccepts(const btCollisionObject* object, int layerMask, bool hitTriggers) const {
        const ColliderProxy* p = ProxyOf(object);
        return p && LayerAllowed(*p->entity, layerMask) && (hitTriggers || !p->trigger);
    }

    template <class Base>
    struct FilteredRay final : Base {
        using Base::Base;
        const Impl* world = nullptr;
        int mask = 0;
        bool hitTriggers = true;
        const Transform* ignored = nullptr;
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            if (!world->QueryAccepts(object, mask, hitTriggers)) return false;
            return !ignored || !ProxyOf(object)->entity->IsChildOf(ignored->entity());
        }
    };
};

namespace {

// Every component of the collider's entity and, when it differs, of its body's entity. A snapshot:
// the callbacks may add or remove components.
std::vector<Ref<Component>> Receivers(const Collider& collider) {
    std::vector<Ref<Component>> out;
    const auto addAll = [&out](const Entity& e) {
        for (size_t i = 0; i < e.componentCount(); ++i)
            out.emplace_back(&e.componentAt(i));
    };
    addAll(collider.entity());
    if (const Rigidbody* body = collider.attachedRigidbody(); body && &body->entity() != &collider.entity())
        addAll(body->entity());
    return out;
}

template <class Fn>
void Deliver(const Collider& to, Fn&& call) {
    for (const Ref<Component>& receiver : Receivers(to))
        if (receiver && to.isActiveAndEnabled()) call(*receiver);
}

bool Live(const Ref<Collider>& c) {
    return c && c->isActiveAndEnabled();
}

} // namespace

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {
    impl_->dynamics.setGravity(ToBt(gravity_));
    impl_->dynamics.setForceUpdateAllAabbs(false);
    // The query world never computes pairs (queries and trigger tests ask the grid or the tree
    // directly): a moved collider only updates its place in the tree, which is rebalanced a little
    // whenever moved colliders are brought in.
    impl_->queryBroadphase.m_deferedcollide = true;
}

PhysicsWorld::~PhysicsWorld() {
    for (auto& p : impl_->colliders) {
        impl_->Detach(*p);
        ProxySlot(*p->collider) = nullptr;
    }
    for (auto& b : impl_->bodies) {
        impl_->dynamics.removeRigidBody(b->rigid.get());
        ProxySlot(*b->body) = nullptr;
    }
}

ColliderProxy*& PhysicsWorld::ProxySlot(Collider& collider) {
    return collider.proxy_;
}
BodyProxy*& PhysicsWorld::ProxySlot(Rigidbody& body) {
    return body.proxy_;
}

void PhysicsWorld::SetGravity(const Vector3& gravity) {
    gravity_ = gravity;
    impl_->dynamics.setGravity(ToBt(gravity));
}

std::vector<Collider*> PhysicsWorld::colliders() const {
    std::vector<Collider*> out;
    out.reserve(impl_->colliders.size());
    for (const auto& p : impl_->colliders)
        out.push_back(p->collider);
    return out;
}

void PhysicsWorld::AddCollider(Collider& collider) {
    impl_->unloading = false;
    auto proxy = std::make_unique<ColliderProxy>();
    proxy->collider = &collider;
    proxy->entity = &collider.entity();
    proxy->transform = &collider.transform();
    proxy->index = impl_->colliders.size();
    proxy->world = this;
    ProxySlot(collider) = proxy.get();
    impl_->sync.emplace_back();
    impl_->Attach(*proxy);
    impl_->colliders.push_back(std::move(proxy));
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    ColliderProxy* p = ProxySlot(collider);
    if (!p) return;
    std::vector<Ref<Collider>> exits;
    for (auto it = impl_->triggerPairs.begin(); it != impl_->triggerPairs.end();) {
        if (InvolvesId(it->first, collider.instanceId())) {
            exits.push_back(it->second.a.get() == &collider ? it->second.b : it->second.a);
            it = impl_->triggerPairs.erase(it);
        } else {
            ++it;
        }
    }
    std::erase_if(impl_->touching, [&](uint64_t key) { return InvolvesId(key, collider.instanceId()); });
    impl_->Detach(*p);
    ProxySlot(collider) = nullptr;
    // Swap-remove keeps removal O(1); the order stays deterministic.
    const size_t index = p->index;
    std::swap(impl_->colliders[index], impl_->colliders.back());
    std::swap(impl_->sync[index], impl_->sync.back());
    impl_->colliders[index]->index = index;
    impl_->triggersStale = impl_->triggersStale || impl_->colliders[index]->trigger;
    impl_->colliders.pop_back();
    impl_->sync.pop_back();
    if (impl_->unloading) return;
    for (const Ref<Collider>& other : exits)
        if (Live(other)) Deliver(*other, [&](Component& c) { c.OnTriggerExit(collider); });
}

void PhysicsWorld::AddBody(Rigidbody& body) {
    auto b = std::make_unique<BodyProxy>();
    b->body = &body;
    b->index = impl_->bodies.size();
    b->compound = std::make_unique<btCompoundShape>();
    btRigidBody::btRigidBodyConstructionInfo info(body.mass(), nullptr, b->compound.get());
    b->rigid = std::make_unique<btRigidBody>(info);
    b->rigid->setUserPointer(b.get());
    b->rigid->setUserIndex(kBodyTag);
    b->rigid->setActivationState(DISABLE_DEACTIVATION);
    b->rigid->setFlags(b->rigid->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    b->lastPosition = body.transform().position();
    b->lastRotation = body.transform().rotation();
    b->rigid->setWorldTransform(btTransform(ToBt(b->lastRotation), ToBt(b->lastPosition)));
    impl_->dynamics.addRigidBody(b->rigid.get());
    ProxySlot(body) = b.get();
    impl_->bodies.push_back(std::move(b));
    // Colliders already live under this body join it now, so queries see the new owner at once.
    for (Collider* collider : body.entity().GetComponentsInChildren<Collider>(true))
        if (ColliderProxy* p = ProxySlot(*collider);
            p && p->desc.kind != ColliderShape::Kind::Heightfield && impl_->FindBody(*collider) != p->body) {
            impl_->Detach(*p);
            impl_->Attach(*p);
        }
}

void PhysicsWorld::NoteShapeChange(ColliderProxy& proxy) {
    proxy.world->impl_->sync[proxy.index].changed = true;
}

void PhysicsWorld::RemoveBody(Rigidbody& body) {
    BodyProxy* b = ProxySlot(body);
    if (!b) return;
    ProxySlot(body) = nullptr;
    // Its colliders (triggers too) fall back to a parent body or become static geometry.
    for (Collider* collider : body.entity().GetComponentsInChildren<Collider>(true))
        if (ColliderProxy* p = ProxySlot(*collider); p && p->body == b) {
            impl_->Detach(*p);
            impl_->Attach(*p);
        }
    impl_->dynamics.removeRigidBody(b->rigid.get());
    const size_t index = b->index;
    std::swap(impl_->bodies[index], impl_->bodies.back());
    impl_->bodies[index]->index = index;
    impl_->bodies.pop_back();
}

void PhysicsWorld::SyncTransforms() {
    // The walk streams over the sync entries; what each entry points at (the transform, the query
    // object, a shape other than a sphere) lies apart on the heap and, in a large world, has left the
    // caches since the last step. It is fetched a few colliders ahead, so that the loads overlap instead
    // of following one another.
    Impl& w = *impl_;
    const size_t count = w.sync.size();
    const bool solidsMove = !w.bodies.empty();
    constexpr size_t kAhead = 8;
    for (size_t i = 0; i < count; ++i) {
        if (solidsMove && i + 2 * kAhead < count) __builtin_prefetch(&w.colliders[i + 2 * kAhead]->solid);
        if (i + kAhead < count) {
            const Impl::ColliderSync& far = w.sync[i + kAhead];
            // What a sync reads of a transform (its version, parent link and local pose) are its last
            // members, within its last 64 bytes: at most two lines, and not the component's own above.
            const auto* pose = reinterpret_cast<const char*>(far.transform) + sizeof(Transform) - 64;
            __builtin_prefetch(pose);
            __builtin_prefetch(pose + 63);
            if (far.kind != ColliderShape::Kind::Sphere) {
                // Box and capsule bounds read their sizes, past the shape's first line.
                const auto* shape = reinterpret_cast<const char*>(far.shape);
                __builtin_prefetch(shape);
                __builtin_prefetch(shape + 64);
            }
            PrefetchPoseWrite(far.query, false);
            if (far.solid && solidsMove) PrefetchPoseWrite(w.colliders[i + kAhead]->solid.get(), true);
        }
        w.SyncCollider(i);
    }
}

void PhysicsWorld::SceneUnloading(Scene&) {
    impl_->unloading = true;
}

void PhysicsWorld::FixedStep() {
    Impl& w = *impl_;
    w.unloading = false;
    const float dt = Time::fixedDeltaTime();
    SyncTransforms();
    // Without bodies nothing moves or touches in the dynamics world: only triggers and queries remain.
    if (!w.bodies.empty()) {
        if (std::exchange(w.solidBoundsStale, false))
            for (auto& p : w.colliders)
                if (p->solid) {
                    p->solid->setWorldTransform(p->query->getWorldTransform());
                    w.dynamics.updateSingleAabb(p->solid.get());
                }
        for (auto& b : w.bodies)
            w.PrepareBody(*b, gravity_, dt);
        w.dynamics.stepSimulation(dt, 0);
        for (auto& b : w.bodies)
            w.FinishBody(*b);
        // Only colliders carried by a body moved during the step.
        for (size_t i = 0; i < w.sync.size(); ++i)
            if (w.sync[i].carried) w.SyncCollider(i);
    }

    // Triggers: what each live trigger overlaps now, against what it overlapped after the last step.
    std::map<uint64_t, Impl::Pair> current;
    struct TriggerCallback final : btCollisionWorld::ContactResultCallback {
        ColliderProxy* self = nullptr;
        std::vector<ColliderProxy*> found;
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                                 const btCollisionObjectWrapper* b, int, int) override {
            if (cp.getDistance() > 0) return 0;
            const btCollisionObject* other = a->getCollisionObject() == self->query.get()
                                                 ? b->getCollisionObject()
                                                 : a->getCollisionObject();
            if (ColliderProxy* p = ProxyOf(other)) found.push_back(p);
            return 0;
        }
    };
    if (std::exchange(w.triggersStale, false))
        std::sort(w.triggers.begin(), w.triggers.end(),
                  [](const ColliderProxy* a, const ColliderProxy* b) { return a->index < b->index; });
    for (ColliderProxy* p : w.triggers) {
        TriggerCallback callback;
        callback.self = p;
        w.ContactTest(p->query.get(), callback);
        for (ColliderProxy* other : callback.found) {
            if (other == p || (!p->body && !other->body) || p->body == other->body) continue;
            current.try_emplace(PairKey(*p->collider, *other->collider),
                                Impl::Pair{Ref<Collider>(p->collider), Ref<Collider>(other->collider)});
        }
    }
    std::vector<Impl::Pair> exits, enters;
    for (const auto& [key, pair] : w.triggerPairs)
        if (!current.contains(key)) exits.push_back(pair);
    for (const auto& [key, pair] : current)
        if (!w.triggerPairs.contains(key)) enters.push_back(pair);
    w.triggerPairs = std::move(current);

    // Solid contacts that began in this step.
    struct Began {
        Ref<Collider> a, b;
        std::vector<ContactPoint> onA; // normals towards a
    };
    std::vector<Began> began;
    std::set<uint64_t> touching;
    for (int i = 0; !w.bodies.empty() && i < w.dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold* m = w.dispatcher.getManifoldByIndexInternal(i);
        std::vector<ContactPoint> points;
        Collider* a = nullptr;
        Collider* b = nullptr;
        for (int k = 0; k < m->getNumContacts(); ++k) {
            const btManifoldPoint& pt = m->getContactPoint(k);
            if (pt.getDistance() > 0) continue;
            if (!a) {
                a = Impl::ContactSide(m->getBody0(), pt.m_index0);
                b = Impl::ContactSide(m->getBody1(), pt.m_index1);
            }
            points.push_back(
                {FromBt(pt.getPositionWorldOnA()), FromBt(pt.m_normalWorldOnB), pt.getDistance()});
        }
        if (!a || !b || a == b) continue;
        const uint64_t key = PairKey(*a, *b);
        if (!touching.insert(key).second || w.touching.contains(key)) continue;
        began.push_back({Ref<Collider>(a), Ref<Collider>(b), std::move(points)});
    }
    w.touching = std::move(touching);

    for (const auto& pair : exits) {
        if (Live(pair.a) && Live(pair.b)) Deliver(*pair.a, [&](Component& c) { c.OnTriggerExit(*pair.b); });
        if (Live(pair.a) && Live(pair.b)) Deliver(*pair.b, [&](Component& c) { c.OnTriggerExit(*pair.a); });
    }
    for (const auto& pair : enters) {
        if (Live(pair.a) && Live(pair.b)) Deliver(*pair.a, [&](Component& c) { c.OnTriggerEnter(*pair.b); });
        if (Live(pair.a) && Live(pair.b)) Deliver(*pair.b, [&](Component& c) { c.OnTriggerEnter(*pair.a); });
    }
    for (auto& contact : began) {
        if (!Live(contact.a) || !Live(contact.b)) continue;
        Collision onA{contact.b, Ref<Rigidbody>(contact.b->attachedRigidbody()),
                      Impl::VelocityOf(*contact.a) - Impl::VelocityOf(*contact.b), contact.onA};
        Deliver(*contact.a, [&](Component& c) { c.OnCollisionEnter(onA); });
        if (!Live(contact.a) || !Live(contact.b)) continue;
        Collision onB{contact.a, Ref<Rigidbody>(contact.a->attachedRigidbody()), -onA.relativeVelocity,
                      contact.onA};
        for (ContactPoint& p : onB.contacts)
            p.normal = -p.normal;
        Deliver(*contact.b, [&](Component& c) { c.OnCollisionEnter(onB); });
    }
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& center, float radius, int layerMask,
                                                   QueryTriggerInteraction triggers) {
    struct Callback final : btCollisionWorld::ContactResultCallback {
        const Impl* world = nullptr;
        const btCollisionObject* probe = nullptr;
        int mask = 0;
        bool hitTriggers = true;
        uint32_t stamp = 0;
        std::vector<Collider*> found;
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            return world->QueryAccepts(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask,
                                       hitTriggers);
        }
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                                 const btCollisionObjectWrapper* b, int, int) override {
            if (cp.getDistance() > 0) return 0;
            const btCollisionObject* other =
                a->getCollisionObject() == probe ? b->getCollisionObject() : a->getCollisionObject();
            ColliderProxy* p = ProxyOf(other);
            if (p && p->queryStamp != stamp) {
                p->queryStamp = stamp;
                found.push_back(p->collider);
            }
            return 0;
        }
    };
    btSphereShape sphere(std::max(radius, 0.0f));
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    Callback callback;
    callback.world = impl_.get();
    callback.probe = &probe;
    callback.mask = layerMask;
    callback.hitTriggers = triggers == QueryTriggerInteraction::UseGlobal
                               ? queriesHitTriggers
                               : triggers == QueryTriggerInteraction::Collide;
    callback.stamp = ++impl_->queryStamp;
    impl_->ContactTest(&probe, callback);
    return std::move(callback.found);
}

namespace {

RaycastHit MakeHit(const Ray& ray, float length, float fraction, const btVector3& normal,
                   const btCollisionObject* o) {
    RaycastHit hit;
    hit.distance = fraction * length;
    hit.point = ray.GetPoint(hit.distance);
    hit.normal = FromBt(normal).normalized();
    if (const ColliderProxy* p = ProxyOf(o)) hit.collider = Ref<Collider>(p->collider);
    return hit;
}

} // namespace

template <class Callback>
void PhysicsWorld::CastRay(Callback& callback, int layerMask, QueryTriggerInteraction triggers) {
    callback.world = impl_.get();
    callback.mask = layerMask;
    callback.hitTriggers = triggers == QueryTriggerInteraction::UseGlobal
                               ? queriesHitTriggers
                               : triggers == QueryTriggerInteraction::Collide;
    const btVector3 from = callback.m_rayFromWorld, to = callback.m_rayToWorld;
    // A short ray asks the grid for the objects whose bounds meet its box and tests each of them the
    // way the tree's ray walk does: the same filter, the same shape test (a heightfield's from its
    // samples when the ray runs along the up axis), stopping at a hit at its start.
    const btTransform fromPose(btQuaternion::getIdentity(), from), toPose(btQuaternion::getIdentity(), to);
    const bool vertical = from.x() == to.x() && from.z() == to.z();
    // The colliders of the ignored entity itself are passed over before the filter reaches for them.
    const Entity* ignored = callback.ignored ? &callback.ignored->entity() : nullptr;
    constexpr uint32_t kNoSlot = QueryGrid::kNoSlot;
    uint32_t ignoredSlot = kNoSlot; // the grid slot of one of the ignored entity's own colliders
    const auto test = [&](const QueryGrid::Candidate& candidate) {
        if (ignored && candidate.owner == ignored) {
            ignoredSlot = candidate.slot;
            return;
        }
        if (callback.m_closestHitFraction == 0) return;
        // The ray's filter (needsCollision) from what the grid keeps, without a trip through the object.
        if (!callback.hitTriggers && candidate.trigger()) return;
        const auto& entity = *static_cast<const Entity*>(candidate.owner);
        if (!LayerAllowed(entity, callback.mask) || (ignored && entity.IsChildOf(*ignored))) return;
        btCollisionObject* object = candidate.object();
        if (vertical &&
            Impl::RayAlongFieldAxis(*object, from, to, callback,
                                    ignoredSlot != kNoSlot ? impl_->CopyFor(ignoredSlot) : nullptr))
            return;
        btCollisionWorld::rayTestSingle(fromPose, toPose, object, object->getCollisionShape(),
                                        object->getWorldTransform(), callback);
    };
    btVector3 lo = from, hi = from;
    lo.setMin(to);
    hi.setMax(to);
    // Characters that follow the ground cast one after another, in the order their colliders became live
    // and took their grid slots, and most stand alone in their grid cell. The slot after the last such
    // ray's owner is likely this ray's owner's: when it is, and that collider alone holds the cell under
    // the ray, the cell has nothing for the ray and is not read; nor when the collider's records tell the
    // one other object there.
    QueryGrid& grid = impl_->grid;
    bool pastOwnCell = false;
    uint32_t other = kNoSlot;
    if (vertical && ignored && grid.OwnerOf(impl_->nextRaySlot) == ignored) {
        ignoredSlot = impl_->nextRaySlot;
        pastOwnCell = grid.HoldsOnly(ignoredSlot, from);
        if (!pastOwnCell) {
            other = grid.OtherIn(ignoredSlot, from);
            pastOwnCell = other != kNoSlot;
        }
    }
    // In a large world what the ray reads is far from anything touched lately.
    if (vertical)
        impl_->PrefetchVerticalRay(from, !pastOwnCell,
                                   ignoredSlot != kNoSlot ? impl_->CopyFor(ignoredSlot) : nullptr);
    if (from != to && (pastOwnCell ? grid.QueryPastOwnCell(lo, hi, test, other) : grid.Query(lo, hi, test))) {
        if (vertical && ignoredSlot != kNoSlot) {
            impl_->nextRaySlot = ignoredSlot + 1;
            // The character a few places on will cast from about where its collider is now: its loads
            // start here, to arrive under the work done until then.
            constexpr uint32_t kAhead = 2;
            if (btVector3 next; grid.Middle(ignoredSlot + kAhead, next)) {
                const bool alone = grid.HoldsOnly(ignoredSlot + kAhead, next);
                const uint32_t aheadOther = alone ? kNoSlot : grid.OtherIn(ignoredSlot + kAhead, next);
                if (aheadOther != kNoSlot) grid.PrefetchObject(aheadOther);
                impl_->PrefetchVerticalRay(next, !alone && aheadOther == kNoSlot,
                                           impl_->CopyFor(ignoredSlot + kAhead));
            }
            // The entity of a character further on, and the transform of the one after this (whose entity
            // came in that way a few rays ago; one ray was not enough to hide it): each moves itself
            // before it casts.
            constexpr uint32_t kEntityAhead = 4;
            __builtin_prefetch(grid.OwnerOf(ignoredSlot + kEntityAhead));
            if (const auto* following = static_cast<const Entity*>(grid.OwnerOf(ignoredSlot + 1))) {
                const auto* pose = reinterpret_cast<const char*>(&following->transform());
                __builtin_prefetch(pose);
                __builtin_prefetch(pose + 64);
            }
        }
        return;
    }
    impl_->FlushTree();
    impl_->queries.rayTest(from, to, callback);
}

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                           QueryTriggerInteraction triggers, const Transform* ignored) {
    const float length = std::min(maxDistance, kMaxRayLength);
    if (!(length >= 0)) return false;
    Impl::FilteredRay<btCollisionWorld::ClosestRayResultCallback> callback(ToBt(ray.origin),
                                                                           ToBt(ray.GetPoint(length)));
    callback.ignored = ignored;
    CastRay(callback, layerMask, triggers);
    if (!callback.hasHit()) return false;
    hit = MakeHit(ray, length, callback.m_closestHitFraction, callback.m_hitNormalWorld,
                  callback.m_collisionObject);
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                                 QueryTriggerInteraction triggers) {
    const float length = std::min(maxDistance, kMaxRayLength);
    if (!(length >= 0)) return {};
    Impl::FilteredRay<btCollisionWorld::AllHitsRayResultCallback> callback(ToBt(ray.origin),
                                                                           ToBt(ray.GetPoint(length)));
    CastRay(callback, layerMask, triggers);
    // A mesh-like shape reports one hit per triangle crossed; keep the nearest per collider.
    std::map<const btCollisionObject*, RaycastHit> nearest;
    for (int i = 0; i < callback.m_collisionObjects.size(); ++i) {
        RaycastHit h = MakeHit(ray, length, callback.m_hitFractions[i], callback.m_hitNormalWorld[i],
                               callback.m_collisionObjects[i]);
        auto [it, added] = nearest.try_emplace(callback.m_collisionObjects[i], h);
        if (!added && h.distance < it->second.distance) it->second = h;
    }
    std::vector<RaycastHit> hits;
    for (auto& [object, h] : nearest)
        hits.push_back(h);
    std::sort(hits.begin(), hits.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

bool PhysicsWorld::RaycastCollider(const Collider& collider, const Ray& ray, RaycastHit& hit,
                                   float maxDistance) {
    const ColliderProxy* p = collider.proxy_;
    const float length = std::min(maxDistance, kMaxRayLength);
    if (!p || !(length >= 0)) return false;
    const btVector3 from = ToBt(ray.origin), to = ToBt(ray.GetPoint(length));
    btCollisionWorld::ClosestRayResultCallback callback(from, to);
    btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                    btTransform(btQuaternion::getIdentity(), to), p->query.get(),
                                    p->shape.get(), p->query->getWorldTransform(), callback);
    if (!callback.hasHit()) return false;
    hit = MakeHit(ray, length, callback.m_closestHitFraction, callback.m_hitNormalWorld, p->query.get());
    return true;
}

Rigidbody* Collider::attachedRigidbody() const {
    return proxy_ && proxy_->body ? proxy_->body->body : nullptr;
}

Bounds Collider::bounds() const {
    Bounds b;
    if (!proxy_) return b;
    btVector3 lo, hi;
    proxy_->shape->getAabb(proxy_->query->getWorldTransform(), lo, hi);
    b.SetMinMax(FromBt(lo), FromBt(hi));
    return b;
}

} // namespace Engine
