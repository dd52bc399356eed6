#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/events/SceneEvent.h"
#include "engine/physics/Rigidbody.h"

namespace QuestEngine {

/// Launches a rigid body toward a point: velocity = (target - body) * jump_speed. One jump at a time;
/// setting `Jumping` to false (on landing) allows the next.
class CharacterJumper final : public Engine::Component {
public:
    void SetJumping(bool value) { jumping = value; }
    /// Jumps unless already jumping; raises `_onStartJumping` first.
    void Jump();

    static void Describe(Engine::TypeBuilder<CharacterJumper>& t);

    bool jumping = false;
    float jump_speed = 1; // per second: the velocity reaches the target in 1 / jump_speed s (without gravity)
    Engine::Ref<Engine::Rigidbody> _targetRigidbody;
    Engine::Ref<Engine::Transform> jump_target;
    Engine::SceneEvent<> _onStartJumping;
};

} // namespace QuestEngine
