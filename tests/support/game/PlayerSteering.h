#pragma once

#include "engine/core/Entity.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/packages/Joystick.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/PointerEvents.h"

#include <functional>

namespace Engine::Testing {

/// Moves the sample world's player as a thumb on the on-screen joystick would: the stick (entity
/// "Joystick") is held toward a goal on the ground, and the player's own input and controller do the
/// walking. Screen x is world x and screen y is world z.
class PlayerSteering {
public:
    PlayerSteering() : stick_(Entity::FindByName("Joystick")), player_(Entity::FindWithTag("Player")) {}

    [[nodiscard]] bool ready() const { return stick_ && player_ && stick_->GetComponent<Joystick>(); }
    [[nodiscard]] Vector3 position() const { return player_->transform().position(); }

    /// Tilts the stick fully toward `goal` (y ignored).
    void Toward(const Vector3& goal) {
        Vector3 way = goal - position();
        way.y = 0;
        if (way.sqrMagnitude() < 1e-6f) {
            Release();
            return;
        }
        way = way.normalized();
        if (!held_) PointerEvents::BeginDrag(*stick_, {Vector2(0, 0), Vector2(0, 0), 0});
        held_ = true;
        const float radius = stick_->GetComponent<Joystick>()->radius();
        const Vector2 at(way.x * radius, way.z * radius);
        PointerEvents::Drag(*stick_, {at, at - last_, 0});
        last_ = at;
    }

    /// Lets the stick spring back: the player stands.
    void Release() {
        if (held_) PointerEvents::EndDrag(*stick_, {last_, Vector2(0, 0), 0});
        held_ = false;
        last_ = Vector2(0, 0);
    }

    /// Walks toward `goal` one frame of `dt` at a time until the player is within `within` metres of
    /// it (horizontally) or `done` holds, at most `seconds` of game time; then releases the stick.
    /// Returns whether it arrived (or `done` held).
    bool WalkTo(Runtime& runtime, const Vector3& goal, float within, float seconds,
                const std::function<bool()>& done = {}, float dt = 1.0f / 60) {
        bool arrived = false;
        for (int frame = 0; frame < static_cast<int>(seconds / dt) && !arrived; ++frame) {
            Vector3 way = goal - position();
            way.y = 0;
            arrived = way.magnitude() <= within || (done && done());
            if (!arrived) {
                Toward(goal);
                runtime.Step(dt);
            }
        }
        Release();
        return arrived;
    }

private:
    Entity* stick_;
    Entity* player_;
    bool held_ = false;
    Vector2 last_;
};

} // namespace Engine::Testing
