#pragma once

#include "GameCore/references/FloatReference.h"
#include "engine/core/Component.h"
#include "engine/events/SceneEvent.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Rigidbody.h"

namespace QuestEngine {

/// Drives a rigid body from a 2D input every frame: y walks forward (backwards at half speed), x turns.
/// A dash doubles the forward speed for `dash_time` seconds.
class CharacterMover final : public Engine::Component {
public:
    /// The input: x turns, y moves (each -1..1).
    void SetMove(const Engine::Vector2& value) { move = value; }
    [[nodiscard]] float back_speed() const { return base_speed * 0.5f; }
    [[nodiscard]] float dash_speed() const { return base_speed * 2; }

    /// Dashes: forward speed doubled until `ResetDash` runs, `dash_time` seconds later.
    void Dash();
    void ResetDash();
    /// Scales the dash duration by maxValueDashStat / 100. It multiplies the current duration, so
    /// repeated calls compound (120 twice on 1 s gives 1.2 s, then 1.44 s).
    void OnDashUpdated(float maxValueDashStat);

    static void Describe(Engine::TypeBuilder<CharacterMover>& t);

    Engine::Vector2 move = Engine::Vector2::zero();
    float motion_speed = 0;   // metres per second this frame
    float base_speed = 3;     // metres per second
    float rotation_speed = 5; // degrees of the goal turn per unit of x input, every frame
    bool dash = false;
    GameCore::FloatReference dash_time{1.0f};        // seconds
    GameCore::FloatReference dash_multiplayer{2.0f}; // kept for authoring; the dash speed is fixed
    float rotationSLerp = 0.5f;
    Engine::Ref<Engine::Rigidbody> target;
    Engine::SceneEvent<bool> _onDash;
    Engine::SceneEvent<bool> _onMoving;
    Engine::SceneEvent<float> _onMovingWithSpeedRate;

protected:
    void Update() override;

private:
    bool reportedNoTarget_ = false;
};

} // namespace QuestEngine
