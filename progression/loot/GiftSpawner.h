#pragma once

#include "GameCore/references/RandomStack.h"
#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "meta/ads/AdsADListener.h"

#include <memory>
#include <vector>

namespace QuestEngine {

/// Spawns a gift in front of the player while an advertisement is ready: at most one pending gift,
/// `_time` seconds apart, and never while the last gift lies within `_radiusDistance` of the player.
class GiftSpawner : public Engine::Component {
public:
    /// Places the next template of the bag `_radiusDistance` ahead of the player (or at the nearest
    /// navigable point within `_radiusDistance` + 1 of there) through the template pool.
    void Spawn();
    /// Allows the next spawn.
    void CancelSpawn() { _spawned = false; }
    void SetSpawned(bool spawned) { _spawned = spawned; }
    /// A gift was spawned and the player is within `_radiusDistance` of it.
    [[nodiscard]] bool LastSpawnedIdNear() const;

    std::vector<Engine::Ref<Engine::Entity>> _templates;
    std::unique_ptr<GameCore::RandomStack<Engine::Ref<Engine::Entity>>> _templatesStack;
    Engine::Ref<Engine::Transform> _player;
    Engine::Ref<AdsADListener> _ads;
    float _time = 20;
    float _radiusDistance = 10;
    Engine::Ref<Engine::Transform> _lastSpawned;
    bool _spawned = false;

    static void Describe(Engine::TypeBuilder<GiftSpawner>& t);

protected:
    void Awake() override;
    /// Spawns when nothing is pending, the last gift is not near and an ad is loaded; allows the next
    /// spawn `_time` seconds later.
    void Update() override;

private:
    bool warnedNoPlayer_ = false;
};

} // namespace QuestEngine
