#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "progression/loot/MaginitableObject.h"

#include <vector>

namespace QuestEngine {

/// Pulls marked pick-ups toward its entity (the player) until they are within `stopDistance`.
class LootMagnit : public Engine::Component {
public:
    /// Starts pulling the entity's `MaginitableObject`. An entity without one adds an empty entry,
    /// dropped on the next frame; an object already pulled is not added twice (it would move twice as
    /// fast).
    void OnLootTriggererd(Engine::Entity* entity);

    float stopDistance = 0.1f;
    float speed = 10;
    std::vector<Engine::Ref<MaginitableObject>> loots;
    std::vector<Engine::Ref<MaginitableObject>> moveComletedObjects;

    static void Describe(Engine::TypeBuilder<LootMagnit>& t);

protected:
    /// Moves each pulled object by at most `speed` x frame time (never past the magnet); drops those
    /// that are gone or have arrived.
    void Update() override;
};

} // namespace QuestEngine
