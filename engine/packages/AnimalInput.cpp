/*
 * Polls the joystick each frame and passes its axis to the AnimalController on the same entity,
 * with steering_ remembering whether this component is what set the character moving.
 */
#include "engine/packages/AnimalInput.h"

#include "engine/core/Entity.h"
#include "engine/packages/AnimalController.h"
#include "engine/packages/Joystick.h"
#include "engine/reflect/TypeBuilder.h"

namespace Engine {

void AnimalInput::OnDisable() {
    if (!steering_) return;
    steering_ = false;
    if (auto* controller = GetComponent<AnimalController>()) controller->Stop();
}

void AnimalInput::Update() {
    auto* controller = GetComponent<AnimalController>();
    if (!controller) return;
    const Vector2 axis = joystick_ ? joystick_->axis() : Vector2();
    if (axis.x == 0 && axis.y == 0) {
        // Stops only after its own steering, so a resting stick does not cancel moves that other
        // code gives the controller.
        if (steering_) controller->Stop();
        steering_ = false;
        return;
    }
    controller->Move(Vector3::right() * axis.x + Vector3::forward() * axis.y, sprint_);
    steering_ = true;
}

void AnimalInput::Describe(TypeBuilder<AnimalInput>& t) {
    t.Base<Component>();
    t.Field("joystick", &AnimalInput::joystick_);
    t.Field("sprint", &AnimalInput::sprint_);
}

} // namespace Engine
