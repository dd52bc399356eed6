#pragma once

#include "GameCore/events/SceneEventEntity.h"
#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"

#include <string>

namespace Sample {

/// Raises `onEnter` with the entering entity when a collider of an entity tagged `tag` enters this
/// entity's trigger (a pick-up touched by the player, a trader's zone), and `onExit` when it leaves.
class TouchTrigger final : public Engine::Component {
public:
    std::string tag = "Player";
    GameCore::SceneEventEntity onEnter;
    GameCore::SceneEventEntity onExit;

    static void Describe(Engine::TypeBuilder<TouchTrigger>& t);

protected:
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
};

} // namespace Sample
