#pragma once

#include "engine/core/Clock.h"
#include "engine/core/EntityWorld.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/object/Ref.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/RuntimeSystem.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Engine {

class Asset;
class Content;
class RoutineScheduler;
class SceneLoadOperation;
struct ProjectSettings;

/// The running game: frame loop, time, the active scene, content, preferences and host systems.
/// Exactly one runtime is current at a time; game code reaches it through static facades (Time,
/// Resources, SceneManager, PlayerPrefs) or `Runtime::Current()`.
///
/// One frame (`Step`):
/// 1. time advances (scaled by timeScale; dt capped at maximumDeltaTime), frameCount + 1;
/// 2. fixed steps while the accumulator holds fixedDeltaTime: FixedUpdate, then systems (physics);
/// 3. Start for pending components, then Update, in the order components became live;
/// 4. routines waiting on time, the next frame or a condition resume; due delayed calls fire;
///    systems' FrameUpdate (tweens);
/// 5. LateUpdate; routines waiting for the end of the frame resume; systems' LateFrameUpdate;
///    deferred destroys run;
/// 6. pending preference writes are saved, in one transaction, when the last such save is at least 2 s
///    of real time (`realtimeSinceStartup`) old, so a killed program loses at most those 2 s.
class Runtime final : public EntityWorld {
public:
    struct Options {
        std::string contentRoot;      ///< empty: no content (entities built in code)
        std::unique_ptr<Prefs> prefs; ///< null: an in-memory store
        std::unique_ptr<Clock> clock; ///< null: the system clock
        std::optional<uint32_t> seed; ///< seeds the global random generator when set
        std::string dataDirectory;    ///< where host services keep files; empty: they keep nothing
    };

    explicit Runtime(Options options = {});
    /// Quits: OnApplicationQuit, the store saved, the scene unloaded, assets disabled and destroyed.
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// The current runtime. Asserts when there is none.
    [[nodiscard]] static Runtime& Current();
    [[nodiscard]] static Runtime* TryCurrent();

    /// Runs one frame of `dt` real seconds.
    void Step(float dt);
    /// Runs frames of `dt` until `seconds` of unscaled time have passed.
    void Run(float seconds, float dt = 1.0f / 60.0f);

    /// Tells every live component the application was paused or resumed; saves the store on pause.
    void SetPaused(bool paused);
    /// Quits once: OnApplicationQuit on live components, then the store is saved.
    void Quit();

    [[nodiscard]] TimeState& time() override { return time_; }
    [[nodiscard]] Clock& clock() override { return *clock_; }
    [[nodiscard]] Prefs& prefs() { return *prefs_; }
    [[nodiscard]] Content& content() { return *content_; }
    [[nodiscard]] const ProjectSettings& project() const;
    [[nodiscard]] RoutineScheduler& routines() override { return *routines_; }
    /// The data folder of this run (services keep their files there); empty when there is none.
    [[nodiscard]] const std::string& dataDirectory() const { return dataDirectory_; }

    // Scenes.

    /// The scene whose entities are live; an empty scene before the first load.
    [[nodiscard]] Scene& activeScene() override { return *scene_; }
    /// Replaces the active scene with the named one at once: the old scene's entities get OnDisable
    /// then OnDestroy; assets live on. Returns false (and logs every error) when the scene is unknown
    /// or its content has errors; the active scene is kept then.
    bool LoadScene(std::string_view name);
    bool LoadScene(int buildIndex);
    /// Starts loading in the background; the scene replaces the active one at the end of the frame in
    /// which it is ready and its activation is allowed.
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(std::string_view name);
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(int buildIndex);

    // Objects.

    /// Deep-clones `original` (a template or a scene entity): fields copied, references into the
    /// cloned tree remapped, others kept. Named "<name>(Clone)"; if active, gets Awake/OnEnable
    /// before this returns.
    Entity* Instantiate(const Entity& original, Entity* parent = nullptr);
    Entity* Instantiate(const Entity& original, const Vector3& position, const Quaternion& rotation,
                        Entity* parent = nullptr);
    /// Destroys at the end of the frame (after `delay` seconds of scaled time when given).
    void Destroy(Object* object, float delay = 0);
    /// Destroys at once: OnDisable, OnDestroy, handles read empty before this returns.
    void DestroyImmediate(Object* object);
    /// The component of `copy` at the place `original` has on its own entity (for Instantiate of a
    /// component).
    [[nodiscard]] static Component* MatchingComponent(const Component& original, const Entity& copy);

    /// Takes ownership of an asset made at run time and enables it.
    template <class T>
    T* CreateAsset(std::string name = {});

    // Host systems.

    template <class T>
    T& System();
    template <class T>
    [[nodiscard]] T* FindSystem() const;
    /// A check run on every scene a runtime activates, after its hooks and before the systems hear of
    /// it: a host part creates its system there for the scenes that need it (the navigation mesh for a
    /// scene with walkable ground). Registered once per process; a second registration is ignored.
    using SceneLoadHook = void (*)(Runtime& runtime, Scene& scene);
    static void AddSceneLoadHook(SceneLoadHook hook);

private:
    friend class Entity;
    friend class Component;
    friend class SceneLoadOperation;
    friend class Content;

    RuntimeSystem& AddSystem(std::type_index type, std::unique_ptr<RuntimeSystem> system);
    Asset* AdoptAsset(std::unique_ptr<Asset> asset);
    void ActivateScene(std::unique_ptr<Scene> scene);
    static std::vector<SceneLoadHook>& SceneLoadHooks();
    void UnloadActiveScene();
    void RunFixedSteps();
    void RunStarts();
    void RunUpdates(unsigned hook);
    void RunDeferredDestroys();
    void CollectGarbage() override;
    /// Frees the retired objects and scenes (at the end of the frame).
    void FreeRetired();
    void MarkForSweep(Entity* parent) override;
    void CompactLiveList();
    void ProcessSceneLoads();

    // Called by the lifecycle as components go live and stop being live.
    void OnBecameLive(Component& component) override;
    void OnLeftLive(Component& component) override;

    TimeState time_;
    double fixedAccumulator_ = 0;
    double lastAutosave_ = 0; // realtimeSinceStartup of the last save of pending writes by Step
    bool autosave_ = true;    // false for a store that cannot save in this run
    std::string dataDirectory_;
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<Prefs> prefs_;
    std::unique_ptr<Content> content_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<Scene> scene_;
    std::vector<std::unique_ptr<Scene>> retiredScenes_; // freed with the graveyard
    std::vector<Component*> live_; // in the order components became live; null for those that left
    size_t liveHoles_ = 0;
    // Per hook (Update, FixedUpdate, LateUpdate), the live components that may run it, in live order:
    // a frame walks only those. An entry holds what the walk asks before and after a call, so the walk
    // reads nothing but the entries and the called objects' virtual tables. Holes for those that left
    // or turned out not to override the hook.
    // One word: the component's address with two flags in its low bits, which are free as a component
    // is aligned to 8 at least. A hole is 0.
    class HookEntry {
    public:
        // Start has run: from then on the walk calls the hook.
        static constexpr uintptr_t kStarted = 1;
        // The type does not override the hook: the entry goes after the component's next call of it.
        static constexpr uintptr_t kDeclined = 2;
        HookEntry() = default;
        HookEntry(Component* component, bool started)
            : bits_(reinterpret_cast<uintptr_t>(component) | (started ? kStarted : 0)) {}
        [[nodiscard]] Component* component() const {
            return reinterpret_cast<Component*>(bits_ & ~uintptr_t{7});
        }
        [[nodiscard]] bool Has(uintptr_t flag) const { return bits_ & flag; }
        void Set(uintptr_t flag) { bits_ |= flag; }

    private:
        uintptr_t bits_ = 0;
    };
    struct HookList {
        std::vector<HookEntry> entries;
        size_t holes = 0;
    };
    HookList hooks_[3];
    template <unsigned Hook>
    static void WalkHookList(HookList& list);
    static void CompactHookList(HookList& list, unsigned slot);
    /// The component's entry in the hook list of `slot`, or null when it has none there.
    HookEntry* EntryOf(const Component& component, unsigned slot);
    void OnHookDeclined(Component& component, unsigned hook) override;
    std::vector<Ref<Component>> pendingStart_;

    struct DeferredDestroy {
        Ref<Object> object;
        double time; // scaled time at which it is due
    };
    std::vector<DeferredDestroy> deferredDestroys_;
    std::vector<std::unique_ptr<Object>> graveyard_; // retired objects, freed at the end of the frame
    std::vector<Ref<Entity>> sweepParents_;          // entities holding retired components or children
    bool sweepRoots_ = false;                        // the scene holds retired roots
    std::vector<std::unique_ptr<Asset>> runtimeAssets_;

    std::vector<std::shared_ptr<SceneLoadOperation>> sceneLoads_;

    std::vector<std::pair<std::type_index, std::unique_ptr<RuntimeSystem>>> systems_;
    bool quit_ = false;
    bool paused_ = false;
    Runtime* previous_ = nullptr;
};

template <class T>
T* Runtime::CreateAsset(std::string name) {
    auto asset = std::make_unique<T>();
    asset->SetName(std::move(name));
    return static_cast<T*>(AdoptAsset(std::move(asset)));
}

template <class T>
T& Runtime::System() {
    if (T* found = FindSystem<T>()) return *found;
    return static_cast<T&>(AddSystem(typeid(T), std::make_unique<T>()));
}

template <class T>
T* Runtime::FindSystem() const {
    for (const auto& [type, system] : systems_)
        if (type == typeid(T)) return static_cast<T*>(system.get());
    return nullptr;
}

/// Unity-style free functions over the current runtime.
inline Entity* Instantiate(const Entity& original, Entity* parent = nullptr) {
    return Runtime::Current().Instantiate(original, parent);
}
inline Entity* Instantiate(const Entity& original, const Vector3& position, const Quaternion& rotation,
                           Entity* parent = nullptr) {
    return Runtime::Current().Instantiate(original, position, rotation, parent);
}
/// Clones the entity of `original` (as Instantiate of an entity) and returns the copy's matching component.
template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T& original, Entity* parent = nullptr) {
    Entity* copy = Runtime::Current().Instantiate(original.entity(), parent);
    return static_cast<T*>(Runtime::MatchingComponent(original, *copy));
}
template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T& original, const Vector3& position,
                                                        const Quaternion& rotation,
                                                        Entity* parent = nullptr) {
    Entity* copy = Runtime::Current().Instantiate(original.entity(), position, rotation, parent);
    return static_cast<T*>(Runtime::MatchingComponent(original, *copy));
}
inline void Destroy(Object* object, float delay = 0) {
    Runtime::Current().Destroy(object, delay);
}
inline void DestroyImmediate(Object* object) {
    Runtime::Current().DestroyImmediate(object);
}

} // namespace Engine
