/*
 * Hands out and takes back instances per key, making new ones from the key's template when no free
 * one is left. An instance is either in use or waiting in its key's PoolDict queue, and its free_
 * flag tells which. Activation and despawn hooks can run other code, so the flag is changed before
 * them and a Ref checks afterwards that the instance still exists.
 */
#include "GameCore/pool/Pool.h"

#include "GameCore/variables/TransformVariable.h"
#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"

namespace GameCore {

SpawnedObject* Pool::Pop(const std::string& key, Engine::Transform* parent) {
    PoolSettingsData* settings = data.get();
    // Refuses unknown keys before PoolDict[key] below could create an empty queue for them.
    if (!settings || !settings->dictSettings().contains(key)) return nullptr;

    SpawnedObject* instance = nullptr;
    std::deque<Engine::Ref<SpawnedObject>>& queue = PoolDict[key];
    while (!queue.empty() && !instance) {
        SpawnedObject* candidate = queue.front().get();
        queue.pop_front();
        // Destroyed (or about to be) while it waited: forget it and look further.
        if (candidate && candidate->free_ && !candidate->entity().IsDestroyRequested()) instance = candidate;
    }
    if (!instance) instance = Make(key);
    if (!instance) return nullptr;

    // Handed out before its hooks run, so a hook that returns it at once is honoured.
    instance->free_ = false;
    // Activation may destroy the instance; the Ref then reads as null while the raw pointer would
    // dangle.
    Engine::Ref<SpawnedObject> handle(instance);
    instance->entity().SetActive(true);
    if (!handle) return nullptr;
    if (parent) instance->transform().SetParent(parent, true);
    instance->OnSpawn(key);
    return handle.get();
}

void Pool::Despawn(SpawnedObject* spawnedObject) {
    if (!spawnedObject || spawnedObject->free_ || spawnedObject->entity().IsDestroyRequested()) return;
    // Free before the disable hooks run: a return re-entered from them is ignored.
    spawnedObject->free_ = true;
    // The instance is queued only as the last step, so a pop made from the disable hooks or the
    // despawn event cannot receive it half returned.
    Engine::Ref<SpawnedObject> handle(spawnedObject);
    spawnedObject->entity().SetActive(false);
    if (!handle) return;
    spawnedObject->transform().SetParent(&ParkingTransform(spawnedObject->Key()), true);
    spawnedObject->OnDeSpawn();
    if (handle && !spawnedObject->entity().IsDestroyRequested())
        PoolDict[spawnedObject->Key()].push_back(handle);
}

void Pool::Despawn(Engine::Entity* go) {
    if (!go) return;
    if (SpawnedObject* spawned = go->GetComponent<SpawnedObject>()) {
        Despawn(spawned);
        return;
    }
    // The entity's name is the fallback key when no registered key occurs in it.
    std::string key = go->name();
    size_t matched = 0;
    // The longest contained key wins in any order of settings. For "PuffBig12" with keys "Puff"
    // and "PuffBig", matched goes from 4 to 7; in reverse order 4 fails against 7. An empty key
    // never matches, and of equal lengths the first stays.
    for (const PoolSetteings& setting : Settings())
        if (setting.Key.size() > matched && go->name().find(setting.Key) != std::string::npos) {
            key = setting.Key;
            matched = setting.Key.size();
        }
    SpawnedObject* spawned = go->AddComponent<SpawnedObject>();
    spawned->_key = std::move(key);
    Despawn(spawned);
}

void Pool::Init() {
    BuildParents();
    // A startCount of zero or less makes nothing, and an instance that could not be made is not
    // queued.
    for (const PoolSetteings& setting : Settings())
        for (int i = 0; i < setting.startCount; ++i)
            if (SpawnedObject* instance = Extend(setting.Key)) PoolDict[setting.Key].emplace_back(instance);
}

const std::vector<PoolSetteings>& Pool::Settings() const {
    // Gives the returned reference something lasting to point to when there is no data.
    static const std::vector<PoolSetteings> none;
    const PoolSettingsData* settings = data.get();
    return settings ? settings->Settings : none;
}

const std::unordered_map<std::string, Engine::Ref<Engine::Transform>>& Pool::Parents() {
    if (!parentsBuilt_) BuildParents();
    return _parents;
}

int Pool::FreeCount(const std::string& key) const {
    const auto it = PoolDict.find(key);
    return it == PoolDict.end() ? 0 : static_cast<int>(it->second.size());
}

SpawnedObject* Pool::Make(const std::string& key) {
    PoolSettingsData* settings = data.get();
    if (!settings) return nullptr;
    const auto found = settings->dictSettings().find(key);
    if (found == settings->dictSettings().end()) return nullptr;
    const SpawnedObject* original = found->second.get();
    if (!original) {
        Engine::Log::Error(ToString() + ": the key \"" + key +
                               "\" has no template, so nothing can be made for it. Set its Template.",
                           this);
        return nullptr;
    }
    SpawnedObject* instance = Engine::Instantiate(*original);
    if (!instance) return nullptr;
    // The name starts with the key: key "Puff" and id 37 give "Puff37".
    instance->entity().SetName(key + std::to_string(instance->entity().instanceId()));
    instance->transform().SetParent(&ParkingTransform(key), true);
    return instance;
}

SpawnedObject* Pool::Extend(const std::string& key) {
    SpawnedObject* instance = Make(key);
    if (!instance) return nullptr;
    // Marked free before deactivation, so a Despawn called from the disable hooks is ignored and
    // Init queues the instance just once.
    instance->free_ = true;
    Engine::Ref<SpawnedObject> handle(instance);
    instance->entity().SetActive(false);
    return handle.get();
}

void Pool::BuildParents() {
    // Set even when there are no settings yet. Data assigned later gets its parking transforms at
    // the next Init; until then its keys park under the pool itself.
    parentsBuilt_ = true;
    for (const PoolSetteings& setting : Settings()) {
        if (TransformVariable* variable = setting.Parent.get())
            if (Engine::Transform* authored = variable->value()) {
                // An authored parent is read again on each build and replaces a parking entity
                // made earlier.
                _parents[setting.Key] = authored;
                continue;
            }
        // A rebuild keeps the parking entity made before, with the instances already under it.
        Engine::Ref<Engine::Transform>& parking = _parents[setting.Key];
        if (!parking) {
            Engine::Entity* made = Engine::Entity::Create(setting.Key, &entity());
            made->transform().SetLocalPosition(Engine::Vector3::zero());
            parking = &made->transform();
        }
    }
}

Engine::Transform& Pool::ParkingTransform(const std::string& key) {
    const auto& parents = Parents();
    const auto it = parents.find(key);
    if (it != parents.end())
        if (Engine::Transform* parking = it->second.get()) return *parking;
    // Also reached when the key's parking transform has since been destroyed.
    return transform();
}

void Pool::Describe(Engine::TypeBuilder<Pool>& t) {
    t.Base<TransformObject>();
    ENGINE_FIELD(t, data);
    t.Operation("Init", &Pool::Init);
    t.Operation<SpawnedObject*>("Despawn", static_cast<void (Pool::*)(SpawnedObject*)>(&Pool::Despawn));
    t.Operation<Engine::Entity*>("Despawn", static_cast<void (Pool::*)(Engine::Entity*)>(&Pool::Despawn));
}

} // namespace GameCore
