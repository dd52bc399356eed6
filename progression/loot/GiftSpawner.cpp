/*
 * Decides each frame whether a gift is due and places it. Update runs through the gates, calls
 * Spawn, which sets `_spawned`, and schedules CancelSpawn, which clears it after `_time` seconds.
 * The distance to `_lastSpawned` can hold spawning back for longer.
 */
#include "progression/loot/GiftSpawner.h"

#include "engine/log/Log.h"
#include "engine/navigation/NavMesh.h"
#include "engine/packages/TemplatePool.h"

#include <optional>

namespace QuestEngine {

void GiftSpawner::Awake() {
    _templatesStack = std::make_unique<GameCore::RandomStack<Engine::Ref<Engine::Entity>>>(_templates);
}

bool GiftSpawner::LastSpawnedIdNear() const {
    const Engine::Transform* last = _lastSpawned.get();
    const Engine::Transform* player = _player.get();
    return last && player &&
           Engine::Vector3::Distance(player->position(), last->position()) <= _radiusDistance;
}

void GiftSpawner::Update() {
    if (_spawned || LastSpawnedIdNear()) return;
    const AdsADListener* ads = _ads.get();
    if (!ads || !ads->IsLoaded()) return;
    // Tested before Spawn so that `_spawned` stays false and a gift can follow as soon as a player
    // is assigned; the flag keeps the warning from repeating every frame.
    if (!_player) {
        if (!warnedNoPlayer_) Engine::Log::Warning("GiftSpawner: no _player; no gift is spawned.", this);
        warnedNoPlayer_ = true;
        return;
    }
    Spawn();
    Invoke("CancelSpawn", _time);
}

void GiftSpawner::Spawn() {
    // Set before anything can fail, so a failed attempt also waits out `_time`. A direct call to
    // Spawn schedules no release; CancelSpawn or `Spawned` has to reopen it.
    _spawned = true;
    Engine::Transform* player = _player.get();
    if (!player) {
        Engine::Log::Error("GiftSpawner.Spawn: no _player; nothing is spawned.", this);
        return;
    }
    // With a radius of 10 the point lies 10 units ahead and the search reaches 11; if it finds
    // nothing, the raw point is used.
    Engine::Vector3 at = player->position() + player->forward() * _radiusDistance;
    Engine::NavMeshHit hit;
    if (Engine::NavMesh::SamplePosition(at, hit, _radiusDistance + 1)) at = hit.position;
    if (!_templatesStack) Awake();
    const std::optional<Engine::Ref<Engine::Entity>> drawn = _templatesStack->Get();
    Engine::Entity* gift = drawn ? drawn->get() : nullptr;
    if (!gift) {
        // An empty bag ends quietly; only a drawn but empty reference is an error.
        if (drawn)
            Engine::Log::Error("GiftSpawner.Spawn: a gift template is missing; nothing is spawned.", this);
        return;
    }
    if (Engine::Entity* spawned = Engine::TemplatePool::Spawn(*gift, at, Engine::Quaternion::identity()))
        _lastSpawned = &spawned->transform();
}

void GiftSpawner::Describe(Engine::TypeBuilder<GiftSpawner>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, _templates);
    ENGINE_FIELD(t, _player);
    ENGINE_FIELD(t, _ads);
    ENGINE_FIELD(t, _time);
    ENGINE_FIELD(t, _radiusDistance);
    ENGINE_FIELD(t, _lastSpawned);
    ENGINE_FIELD(t, _spawned);
    t.Property("Spawned", &GiftSpawner::SetSpawned);
    t.Operation("Spawn", &GiftSpawner::Spawn);
    t.Operation("CancelSpawn", &GiftSpawner::CancelSpawn);
}

} // namespace QuestEngine
