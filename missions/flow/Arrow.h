#pragma once

#include "GameCore/events/SceneEventVoid.h"
#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace QuestEngine {

/// The guiding arrow tasks show and hide. While it has a target, it turns `_arrowTrnaform` to look
/// at the target every frame.
class Arrow : public Engine::Component {
public:
    /// Points at `target`, activates the arrow's entity and raises `_onUpdateTarget`.
    void Show(Engine::Transform* target);
    /// Forgets the target and deactivates the arrow's entity.
    void Hide();
    /// Moves the player (the entity tagged "Player") to a navigable point within 10 m of a random
    /// point up to 10 m from the target. Logs an error and leaves the player where it is without a
    /// target ("Not Found Target"), without a player ("Not Found Player ") or without such a point
    /// ("Not Found Point ").
    void TeleportPlayerToTarget();

    Engine::Ref<Engine::Transform> target;
    Engine::Ref<Engine::Entity> _arrowGO;
    Engine::Ref<Engine::Transform> _arrowTrnaform;
    GameCore::SceneEventVoid _onUpdateTarget;

    static void Describe(Engine::TypeBuilder<Arrow>& t);

protected:
    void Update() override;
};

} // namespace QuestEngine
