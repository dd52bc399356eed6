/*
 * Fills a ring around a centre with pooled clones and keeps exchanging those that the position
 * picker rejects. Start spawns the first set and starts a routine that runs a check after each
 * wait. Spawning asks the picker for a position, the selector for a template and the pool for a
 * clone, which is then recorded in `_spawnedObject`. That list is shared by spawning, despawning
 * and checking, so `checking_` guards it against hooks that call back into the spawner during a
 * check.
 */
#include "spawning/spawners/Spawner.h"

#include "engine/core/Entity.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Content.h"
#include "engine/runtime/Runtime.h"
#include "engine/text/Format.h"
#include "spawning/extentions/NavMeshExtensions.h"
#include "spawning/extentions/SceneExtensions.h"
#include "spawning/pickers/RadiusPositionPicker.h"
#include "spawning/pool/Pool.h"
#include "spawning/selectors/RandomTemplateSelector.h"
#include "spawning/spawners/SpawnerProxy.h"

#include <algorithm>
#include <limits>

namespace Brindle {

namespace {

/// The object (or the entity's component) behind `holder` that is a `T`, remembered in `source`.
template <class T>
T* Resolve(const Engine::Ref<Engine::Object>& holder, Engine::Ref<Engine::Object>& source) {
    // The interface is not itself an engine object, so the reference keeps the object and a cross
    // cast reaches the interface. Once that object is gone the reference reads null and the holder
    // is searched again.
    if (Engine::Object* known = source.get()) return dynamic_cast<T*>(known);
    T* found = Extentions::SceneExtensions::GetInerfaceType<T>(holder.get());
    source = found ? dynamic_cast<Engine::Object*>(found) : nullptr;
    return found;
}

} // namespace

ITemplateSelecor& Spawner::TemplateSelector() {
    // A fallback made earlier wins over the holder, so a holder assigned after that is not looked
    // at.
    if (ownSelector_) return *ownSelector_;
    if (auto* found = Resolve<ITemplateSelecor>(_templateSelectorHolder, selectorSource_)) return *found;
    // The selector takes its own copy of the list; later edits to `_templates` do not reach it.
    ownSelector_ = std::make_unique<RandomTemplateSelector>(_templates);
    return *ownSelector_;
}

IPositionPicker& Spawner::PositionPicker() {
    if (ownPicker_) return *ownPicker_;
    if (auto* found = Resolve<IPositionPicker>(_positionPickerHolder, pickerSource_)) return *found;
    ownPicker_ = std::make_unique<RadiusPositionPicker>(_minRadiusSpawn, _maxRadiusSpawn, &Center());
    return *ownPicker_;
}

Engine::Transform& Spawner::Center() const {
    if (Engine::Transform* target = _target.get()) return *target;
    return transform();
}

Engine::Entity* Spawner::Spawn() {
    // The position comes first, so a failed placement does not use up a template from the
    // selector's cycle.
    const std::optional<Engine::Vector3> position = PositionPicker().GetPositionFrom(Center().position());
    if (!position) return nullptr; // the picker has logged it
    Engine::Entity* templateEntity = TemplateSelector().Get();
    if (!templateEntity) {
        // Reported once per spawner: with `_maxCount` 20 and no templates, Start alone would
        // otherwise log the same warning 20 times.
        if (!reportedNoTemplate_) Engine::Log::Warning("Spawner: there is no template to spawn.", this);
        reportedNoTemplate_ = true;
        return nullptr;
    }
    Engine::Entity* spawned =
        Pool::Spawn(templateEntity, *position, Engine::Quaternion::identity(), &transform());
    if (spawned) _spawnedObject.push_back(spawned);
    return spawned;
}

void Spawner::Despawn(Engine::Entity* spawned) {
    const auto it =
        std::find(_spawnedObject.begin(), _spawnedObject.end(), Engine::Ref<Engine::Entity>(spawned));
    if (it != _spawnedObject.end()) {
        // During a check the walk goes by index: leave a hole that the check sweeps out.
        if (checking_)
            it->Reset();
        else
            _spawnedObject.erase(it);
    }
    // Reached for an entity that is not in the list as well; the pool decides what to do with it.
    Pool::Despawn(spawned);
}

void Spawner::Check() {
    // Hooks run by the pool during a check may call this again; a nested check would sweep out the
    // holes and shift the indices of the outer walk.
    if (checking_) return;
    checking_ = true;
    // Entries appended by replacements lie beyond `count` and are not visited in this check.
    const size_t count = _spawnedObject.size();
    int replaced = 0;
    for (size_t i = 0; i < count; ++i) {
        // Read by index on each pass, because `Spawn` appends to the vector and may reallocate it,
        // which would invalidate iterators. With 20 entries of which 3 are rejected, the new
        // clones land at 20 to 22 and the sweep brings the list back to 20.
        Engine::Entity* entity = _spawnedObject[i].get();
        if (!entity) continue;
        if (!PositionPicker().NeedDespawnFrom(entity->transform().position())) continue;
        _spawnedObject[i].Reset();
        Pool::Despawn(entity);
        Spawn();
        ++replaced;
    }
    // Removes the holes and also the entries whose entity was destroyed elsewhere. `ReportCheck`
    // dereferences each entry without a test, so it has to run after this.
    std::erase_if(_spawnedObject, [](const Engine::Ref<Engine::Entity>& entry) { return !entry; });
    checking_ = false;
    if (debug) ReportCheck(replaced);
}

void Spawner::ReportCheck(int replaced) const {
    const Engine::Vector3 centre = Center().position();
    float nearest = std::numeric_limits<float>::infinity();
    float farthest = 0.0f;
    for (const auto& entry : _spawnedObject) {
        const float distance = Engine::Vector3::Distance(entry->transform().position(), centre);
        nearest = std::min(nearest, distance);
        farthest = std::max(farthest, distance);
    }
    // An empty list leaves the infinite starting value in place; the log shows 0 instead.
    if (_spawnedObject.empty()) nearest = 0.0f;
    Engine::Log::Info(
        Engine::Format("<b>Spawner</b> {0}: {1} replaced, {2} alive around {3} at {4}, from {5:F1} to "
                       "{6:F1} m",
                       name(), replaced, _spawnedObject.size(), Center().name(), centre.ToString(), nearest,
                       farthest),
        this);
}

void Spawner::OnEnable() {
    // The checks stop when the entity is deactivated; they resume when it comes back.
    if (started_) StartRoutine(CheckLoop());
}

void Spawner::Start() {
    Extentions::NavMeshExtensions::EnsureNavMesh();
    // Claimed before the first spawns, so hooks of the new clones can already reach a spawner
    // through the proxy.
    if (SpawnerProxy* proxy = Engine::Resources::Load<SpawnerProxy>("Brindle"); proxy && !proxy->Spawner())
        proxy->SetSpawner(this);
    for (int i = 0; i < _maxCount; ++i)
        Spawn();
    // An OnEnable that runs before this point leaves the loop to the line below, so only one loop
    // is started.
    started_ = true;
    StartRoutine(CheckLoop());
}

void Spawner::OnDestroy() {
    Pool::ClearAll();
}

Engine::Routine Spawner::CheckLoop() {
    // Despite its name this is a period in seconds: 5 means one check every five seconds, the
    // first of them five seconds after the loop starts.
    const float wait = _freqencyUpdate;
    while (true) {
        co_await Engine::WaitSeconds(wait);
        Check();
    }
}

void Spawner::Describe(Engine::TypeBuilder<Spawner>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, _maxCount);
    ENGINE_FIELD(t, _maxRadiusSpawn);
    ENGINE_FIELD(t, _minRadiusSpawn);
    ENGINE_FIELD(t, _freqencyUpdate);
    ENGINE_FIELD(t, _templateSelectorHolder);
    ENGINE_FIELD(t, _positionPickerHolder);
    ENGINE_FIELD(t, _target);
    ENGINE_FIELD(t, _templates);
    ENGINE_FIELD(t, _spawnedObject);
    ENGINE_FIELD(t, debug);
    t.Operation("Spawn", &Spawner::Spawn);
    t.Operation<Engine::Entity*>("Despawn", &Spawner::Despawn);
    t.Operation("Check", &Spawner::Check);
}

} // namespace Brindle
