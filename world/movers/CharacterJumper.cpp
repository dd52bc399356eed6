/*
 * Launches a rigid body with a single velocity change and then blocks further jumps until the
 * jumping flag is cleared from outside.
 */
#include "world/movers/CharacterJumper.h"

#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"

namespace QuestEngine {

void CharacterJumper::Jump() {
    if (jumping) return;
    Engine::Rigidbody* body = _targetRigidbody.get();
    Engine::Transform* goal = jump_target.get();
    // Returns before the flag is set, so Jump can be tried again once both references are
    // assigned.
    if (!body || !goal) {
        Engine::Log::Error("CharacterJumper on " + entity().name() +
                               " needs its rigid body and jump target set; the jump is skipped.",
                           this);
        return;
    }
    _onStartJumping.Invoke();
    // A goal 4 m away with a jump_speed of 2 gives 8 m/s.
    body->SetVelocity((goal->position() - body->position()) * jump_speed);
    jumping = true;
}

void CharacterJumper::Describe(Engine::TypeBuilder<CharacterJumper>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, jumping);
    ENGINE_FIELD(t, jump_speed);
    ENGINE_FIELD(t, _targetRigidbody);
    ENGINE_FIELD(t, jump_target);
    ENGINE_FIELD(t, _onStartJumping);
    t.Operation("Jump", &CharacterJumper::Jump);
    t.Property("Jumping", &CharacterJumper::SetJumping);
}

} // namespace QuestEngine
