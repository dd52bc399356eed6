#include "engine/runtime/Runtime.h"

#include "engine/core/Asset.h"
#include "engine/core/internal/Lifecycle.h"
#include "engine/core/internal/PrefetchLines.h"
#include "engine/core/internal/RoutineScheduler.h"
#include "engine/log/Log.h"
#include "engine/prefs/MemoryPrefs.h"
#include "engine/random/Random.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/Content.h"
#include "engine/runtime/ProjectSettings.h"
#include "engine/runtime/SceneLoadOperation.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <typeinfo>

namespace Engine {

namespace {
// How far ahead walks over retired objects fetch. The sweep reads one flag per object, which shares
// the object's first line with its table pointer, and does little else, so it looks further ahead than
// the freeing walk, which fetches an entity first and then, once its lines have arrived, the transform
// and components it points to.
constexpr size_t kSweepAhead = 32;
constexpr size_t kFreeAhead = 8;
constexpr size_t kFreeOwnedAhead = 4;
// Starting the components of a load: the handle slots are fetched further ahead than the components.
constexpr size_t kStartPrefetchFrom = 1024;
constexpr size_t kStartSlotAhead = 32;
constexpr size_t kStartAhead = 16;
// The first two lines of an object hold what its destructor reads (always inlined, as PrefetchLines).
[[gnu::always_inline]] inline void PrefetchObject(const Object* object) {
    PrefetchLines(object, 2 * 64);
}

Runtime* current = nullptr;
// Pending writes are saved on their own at most this often, so a killed program loses at most this much.
constexpr double kAutosaveSeconds = 2.0;
} // namespace

Runtime::Runtime(Options options)
    : clock_(options.clock ? std::move(options.clock) : std::make_unique<SystemClock>()),
      prefs_(options.prefs ? std::move(options.prefs) : std::make_unique<MemoryPrefs>()),
      routines_(std::make_unique<RoutineScheduler>(time_)), scene_(std::make_unique<Scene>("", -1)) {
    dataDirectory_ = std::move(options.dataDirectory);
    previous_ = current;
    current = this;
    SetCurrent(this);
    if (options.seed) Random::InitState(*options.seed);
    content_ = std::make_unique<Content>(*this, options.contentRoot);
    time_.fixedDeltaTime = content_->project().fixedTimestep;
    autosave_ = prefs_->SaveProblem().empty();
}

Runtime::~Runtime() {
    Quit();
    {
        Lifecycle::BusyScope busy;
        UnloadActiveScene();
        content_->Shutdown();
        for (auto it = runtimeAssets_.rbegin(); it != runtimeAssets_.rend(); ++it) {
            Asset& asset = **it;
            if (asset.enabled_) asset.OnDisable();
            asset.OnDestroy();
        }
    }
    // What the scene and the assets stored while shutting down (variables save when disabled) is kept too.
    prefs_->Save();
    routines_.reset();
    systems_.clear();
    graveyard_.clear();
    runtimeAssets_.clear();
    content_.reset();
    scene_.reset();
    current = previous_;
    SetCurrent(previous_);
}

Runtime& Runtime::Current() {
    assert(current && "no runtime is running");
    return *current;
}

Runtime* Runtime::TryCurrent() {
    return current;
}

const ProjectSettings& Runtime::project() const {
    return content_->project();
}

void Runtime::Step(float dt) {
    Lifecycle::BusyScope busy;
    // 1. Time.
    const float unscaled = std::clamp(dt, 0.0f, time_.maximumDeltaTime);
    time_.unscaledDeltaTime = unscaled;
    time_.deltaTime = unscaled * time_.timeScale;
    time_.unscaledTime += unscaled;
    time_.realtimeSinceStartup += dt;
    time_.time += static_cast<double>(time_.deltaTime);
    ++time_.frameCount;

    // 2. Fixed steps.
    fixedAccumulator_ += static_cast<double>(time_.deltaTime);
    RunFixedSteps();

    // 3. Start, then Update.
    RunStarts();
    RunUpdates(Component::UpdateHook);

    // 4. Routines, delayed calls, systems (tweens).
    routines_->ResumeFrameWaits();
    routines_->FireDueInvokes();
    for (size_t i = 0; i < systems_.size(); ++i)
        systems_[i].second->FrameUpdate();

    // 5. LateUpdate, end of frame, deferred destroys, scene switches.
    RunUpdates(Component::LateUpdateHook);
    routines_->ResumeEndOfFrameWaits();
    for (size_t i = 0; i < systems_.size(); ++i)
        systems_[i].second->LateFrameUpdate();
    RunDeferredDestroys();
    ProcessSceneLoads();
    FreeRetired();

    // 6. Pending writes, in one transaction, at most every kAutosaveSeconds of real time.
    if (autosave_ && time_.realtimeSinceStartup - lastAutosave_ >= kAutosaveSeconds &&
        prefs_->HasUnsavedChanges()) {
        prefs_->Save();
        lastAutosave_ = time_.realtimeSinceStartup;
    }
}

void Runtime::Run(float seconds, float dt) {
    const double end = time_.unscaledTime + seconds;
    while (time_.unscaledTime + 1e-9 < end)
        Step(dt);
}

void Runtime::RunFixedSteps() {
    const double step = time_.fixedDeltaTime;
    if (step <= 0) return;
    const float frameDelta = time_.deltaTime;
    // A long frame runs several fixed steps; the accumulator never holds more than the frame cap.
    fixedAccumulator_ = std::min(fixedAccumulator_, static_cast<double>(time_.maximumDeltaTime));
    while (fixedAccumulator_ + 1e-9 >= step) {
        fixedAccumulator_ -= step;
        time_.fixedTime += step;
        time_.inFixedStep = true;
        time_.deltaTime = time_.fixedDeltaTime;
        RunUpdates(Component::FixedUpdateHook);
        for (size_t i = 0; i < systems_.size(); ++i)
            systems_[i].second->FixedStep();
        time_.inFixedStep = false;
    }
    time_.deltaTime = frameDelta;
}

void Runtime::RunStarts() {
    // Components that become live during this walk start in the next frame.
    std::vector<Ref<Component>> pending;
    pending.swap(pendingStart_);
    // After a large load every component of the scene is here, long cold: fetch the handle slot
    // first, then the component it leads to.
    const size_t count = pending.size();
    const bool prefetch = count >= kStartPrefetchFrom;
    for (size_t i = 0; i < count; ++i) {
        if (prefetch) {
            if (i + kStartSlotAhead < count)
                HandleTable::Prefetch(pending[i + kStartSlotAhead].handleIndex());
            if (i + kStartAhead < count)
                if (const Component* ahead = pending[i + kStartAhead].get()) {
                    __builtin_prefetch(ahead);
                    __builtin_prefetch(&ahead->started_, 1);
                }
        }
        Component* component = pending[i].get();
        if (!component) continue;
        component->startPending_ = false;
        if (component->started_) continue;
        if (!component->live_) continue; // it starts when it is live again
        component->started_ = true;
        // Its entries were made when it became live, in live order; from now on they are walked.
        for (unsigned slot = 0; slot < 3; ++slot)
            if (HookEntry* entry = EntryOf(*component, slot)) entry->Set(HookEntry::kStarted);
        component->Start();
    }
}

namespace {
constexpr unsigned kHookBits[3] = {1, 2, 4}; // Component::UpdateHook, FixedUpdateHook, LateUpdateHook
static_assert(alignof(Component) >= 8, "hook entries keep their flags in the low bits of the address");
constexpr size_t kPrefetchAhead = 32; // about one memory latency of walk steps
// The entries are read a line at a time, many hooks apart: too slowly for the hardware to stream them.
constexpr size_t kEntriesAhead = 2 * kPrefetchAhead;
constexpr size_t kPrefetchFrom = 4096;
// What a hook reads of its component: the table pointer, the base's links and flags and the first
// fields of the type, where a type keeps what it reads every frame.
constexpr size_t kHookedBytes = 256;
// Asks for every line that holds one of the component's first kHookedBytes (a block need not start on
// a line). In addresses, not pointers: the bytes may reach past a small component's block.
[[gnu::always_inline]] inline void PrefetchHooked(const Component* component) {
    const uintptr_t first = reinterpret_cast<uintptr_t>(component);
    for (uintptr_t line = 0; line < kHookedBytes; line += 64)
        __builtin_prefetch(reinterpret_cast<const void*>(first + line));
    __builtin_prefetch(reinterpret_cast<const void*>(first + kHookedBytes - 1));
}
unsigned HookSlot(unsigned hook) {
    return hook == kHookBits[0] ? 0 : hook == kHookBits[1] ? 1 : 2;
}
} // namespace

template <unsigned Hook>
void Runtime::WalkHookList(HookList& list) {
    // Components that become live during the walk are appended and wait for their Start; the entries
    // may move then, so each step reads its entry afresh.
    const size_t count = list.entries.size();
    const auto step = [&list](size_t i) __attribute__((always_inline)) {
        const HookEntry entry = list.entries[i];
        if (!entry.Has(HookEntry::kStarted)) return; // a hole or a component waiting for its Start
        Component* component = entry.component();
        if constexpr (Hook == Component::UpdateHook)
            component->Update();
        else if constexpr (Hook == Component::FixedUpdateHook)
            component->FixedUpdate();
        else
            component->LateUpdate();
        // A type that does not override the hook has just said so: it leaves this list for good. (An
        // entry only ever turns into a hole, so a flagged entry is still this component's.)
        HookEntry& now = list.entries[i];
        if (now.Has(HookEntry::kDeclined)) {
            now = {};
            ++list.holes;
        }
    };
    size_t i = 0;
    // In a walk too large for the caches, asking for memory some steps ahead overlaps the waits the walk
    // is otherwise made of: for the entries, and for the first lines of each component, where its type
    // keeps what its hooks read. The steps near the end, which would ask beyond the list, go without.
    if (count >= kPrefetchFrom)
        for (; i + kEntriesAhead < count; ++i) {
            __builtin_prefetch(&list.entries[i + kEntriesAhead]);
            if (const Component* ahead = list.entries[i + kPrefetchAhead].component()) PrefetchHooked(ahead);
            step(i);
        }
    for (; i < count; ++i)
        step(i);
}

void Runtime::RunUpdates(unsigned hook) {
    const unsigned slot = HookSlot(hook);
    HookList& list = hooks_[slot];
    switch (hook) {
    case Component::UpdateHook:
        WalkHookList<Component::UpdateHook>(list);
        break;
    case Component::FixedUpdateHook:
        WalkHookList<Component::FixedUpdateHook>(list);
        break;
    default:
        WalkHookList<Component::LateUpdateHook>(list);
        break;
    }
    CompactHookList(list, slot);
}

void Runtime::OnBecameLive(Component& component) {
    component.liveOrder_ = static_cast<uint32_t>(live_.size());
    live_.push_back(&component);
    for (unsigned slot = 0; slot < 3; ++slot)
        if (component.hookMask_ & kHookBits[slot]) {
            component.hookOrder_[slot] = static_cast<uint32_t>(hooks_[slot].entries.size());
            hooks_[slot].entries.emplace_back(&component, component.started_);
        }
    if (!component.started_ && !component.startPending_) {
        component.startPending_ = true;
        pendingStart_.emplace_back(&component);
    }
}

void Runtime::OnLeftLive(Component& component) {
    const uint32_t index = component.liveOrder_;
    if (index < live_.size() && live_[index] == &component) {
        live_[index] = nullptr;
        ++liveHoles_;
    }
    for (unsigned slot = 0; slot < 3; ++slot)
        if (HookEntry* entry = EntryOf(component, slot)) {
            *entry = {};
            ++hooks_[slot].holes;
        }
    CompactLiveList();
}

Runtime::HookEntry* Runtime::EntryOf(const Component& component, unsigned slot) {
    std::vector<HookEntry>& entries = hooks_[slot].entries;
    const uint32_t at = component.hookOrder_[slot];
    return at < entries.size() && entries[at].component() == &component ? &entries[at] : nullptr;
}

void Runtime::OnHookDeclined(Component& component, unsigned hook) {
    // The entry goes after the component's next call of the hook (at once, when that call is this one).
    if (HookEntry* entry = EntryOf(component, HookSlot(hook))) entry->Set(HookEntry::kDeclined);
}

void Runtime::CompactLiveList() {
    // Compact only when many holes piled up, and never during a walk over the list (walks over live_
    // copy it first). Compacting writes every remaining component's place into it: when a whole scene
    // leaves, the ones still to leave are cold, so wait until three quarters of the list are holes
    // (each leaving component then pays for a third of a write on average, not three).
    if (liveHoles_ < 64 || liveHoles_ * 4 < live_.size() * 3) return;
    size_t out = 0;
    for (Component* component : live_)
        if (component) {
            component->liveOrder_ = static_cast<uint32_t>(out);
            live_[out++] = component;
        }
    live_.resize(out);
    liveHoles_ = 0;
}

void Runtime::CompactHookList(HookList& list, unsigned slot) {
    // Only between walks (the frame walk is the caller).
    if (list.holes < 64 || list.holes * 4 < list.entries.size()) return;
    size_t out = 0;
    for (const HookEntry& entry : list.entries)
        if (Component* component = entry.component()) {
            component->hookOrder_[slot] = static_cast<uint32_t>(out);
            list.entries[out++] = entry;
        }
    list.entries.resize(out);
    list.holes = 0;
}

void Runtime::SetPaused(bool paused) {
    Lifecycle::BusyScope busy;
    paused_ = paused;
    const std::vector<Component*> live(live_.begin(), live_.end());
    for (Component* component : live) {
        Ref<Component> ref(component);
        if (component && ref) component->OnApplicationPause(paused);
    }
    if (paused) prefs_->Save();
}

void Runtime::Quit() {
    if (quit_) return;
    quit_ = true;
    Lifecycle::BusyScope busy;
    const std::vector<Component*> live(live_.begin(), live_.end());
    for (Component* component : live) {
        Ref<Component> ref(component);
        if (component && ref) component->OnApplicationQuit();
    }
    prefs_->Save();
}

void Runtime::Destroy(Object* object, float delay) {
    if (!object || object->IsDestroyRequested()) return;
    ObjectLifetime::MarkDestroyRequested(*object);
    deferredDestroys_.push_back({Ref<Object>(object), time_.time + std::max(0.0f, delay)});
}

void Runtime::DestroyImmediate(Object* object) {
    if (!object) return;
    if (auto* entity = dynamic_cast<Entity*>(object)) {
        Lifecycle::DestroyEntity(*entity);
    } else if (auto* transform = dynamic_cast<Transform*>(object)) {
        Lifecycle::DestroyEntity(transform->entity()); // a transform goes with its entity
    } else if (auto* component = dynamic_cast<Component*>(object)) {
        Lifecycle::DestroyComponent(*component);
    } else {
        Log::Error("Assets are owned by the runtime for the whole run and cannot be destroyed.", object);
    }
}

void Runtime::RunDeferredDestroys() {
    // Destroys requested by these destructions wait for the next frame.
    std::vector<DeferredDestroy> due;
    std::vector<DeferredDestroy> later;
    for (DeferredDestroy& d : deferredDestroys_)
        (d.time <= time_.time + 1e-9 ? due : later).push_back(d);
    deferredDestroys_ = std::move(later);
    for (DeferredDestroy& d : due)
        if (Object* object = d.object.get()) DestroyImmediate(object);
}

void Runtime::FreeRetired() {
    // After an unload the graveyard holds a whole scene, long cold: fetch ahead what each destructor
    // reads, the entity first and then the transform and components it owns.
    const size_t count = graveyard_.size();
    for (size_t i = 0; i < count; ++i) {
        if (i + kFreeAhead < count) PrefetchLines(graveyard_[i + kFreeAhead].get(), sizeof(Entity));
        if (i + kFreeOwnedAhead < count) {
            const Object& ahead = *graveyard_[i + kFreeOwnedAhead];
            if (typeid(ahead) == typeid(Entity)) { // Entity is final: its exact type is enough
                const auto& entity = static_cast<const Entity&>(ahead);
                PrefetchObject(entity.transform_.get());
                for (size_t c = 0; c < entity.components_.size() && c < 4; ++c)
                    PrefetchObject(entity.components_[c].get());
            }
        }
        graveyard_[i].reset();
    }
    graveyard_.clear();
    retiredScenes_.clear();
}

void Runtime::MarkForSweep(Entity* parent) {
    if (parent)
        sweepParents_.emplace_back(parent);
    else
        sweepRoots_ = true;
}

void Runtime::CollectGarbage() {
    // Retired objects leave their containers here, outside every walk, and are freed at the end of the
    // frame, so the stack of a hook that destroyed its own entity stays valid.
    auto sweep = [this](auto& list) {
        size_t kept = 0;
        for (size_t i = 0; i < list.size(); ++i) {
            if (i + kSweepAhead < list.size()) ObjectLifetime::Prefetch(list[i + kSweepAhead].get());
            if (list[i]->IsRetired())
                graveyard_.push_back(std::move(list[i]));
            else if (kept++ != i)
                list[kept - 1] = std::move(list[i]);
        }
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(kept), list.end());
    };
    std::vector<Ref<Entity>> parents;
    parents.swap(sweepParents_);
    for (Ref<Entity>& ref : parents)
        if (Entity* parent = ref.get()) {
            sweep(parent->components_);
            sweep(parent->children_);
        }
    if (sweepRoots_) {
        sweepRoots_ = false;
        sweep(scene_->roots_);
    }
}

Asset* Runtime::AdoptAsset(std::unique_ptr<Asset> asset) {
    Asset* raw = asset.get();
    runtimeAssets_.push_back(std::move(asset));
    if (raw->typeName() == "Engine.Object")
        if (const TypeInfo* type = TypeRegistry::Instance().Find(typeid(*raw))) raw->SetTypeName(type->name);
    raw->Awake();
    raw->enabled_ = true;
    raw->OnEnable();
    return raw;
}

RuntimeSystem& Runtime::AddSystem(std::type_index type, std::unique_ptr<RuntimeSystem> system) {
    systems_.emplace_back(type, std::move(system));
    return *systems_.back().second;
}

} // namespace Engine
