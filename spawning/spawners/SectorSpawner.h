#pragma once

#include "GameCore/references/TransformReference.h"
#include "engine/core/Component.h"
#include "engine/object/Ref.h"
#include "spawning/pickers/PlacementAttempts.h"

#include <vector>

namespace QuestEngine {

/// A one-shot spawner for the targets of counting tasks: places plain (not pooled) instances of
/// `_template` on the navigation mesh (walkable area) in the sector in front of the player, within
/// `_radius` × the given share of it and at most `_angle` degrees from the player's forward direction.
class SectorSpawner final : public Engine::Component {
public:
    GameCore::TransformReference _player;
    Engine::Ref<Engine::Entity> _template;
    float _angle = 60.0f;
    float _radius = 10.0f;
    int _count = 10;

    /// Places `count` instances (0 or less: none) within `_radius` × `percentRadius` of the player; each
    /// takes up to `Brindle::MaxPlacementSamples` mesh samples and is skipped (logged) when all fail.
    /// Returns the instances placed, in order.
    std::vector<Engine::Ref<Engine::Entity>> Spawn(int count, float percentRadius);

    static void Describe(Engine::TypeBuilder<SectorSpawner>& t);

protected:
    /// Builds the navigation mesh when the scene has none yet.
    void Start() override;

private:
    Brindle::PlacementFailureLog failures_;
};

} // namespace QuestEngine
