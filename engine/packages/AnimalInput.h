#pragma once

#include "engine/core/Component.h"
#include "engine/object/Ref.h"
#include "engine/packages/Joystick.h"

namespace Engine {

template <class T>
class TypeBuilder;
class AnimalController;

/// The input side of an animal character: while enabled it steers the AnimalController on its entity
/// from `joystick` (world right × horizontal + world forward × vertical). When the stick is released
/// the character is stopped once; disabling the input also stops it, so the character stands still
/// until something else moves it.
class AnimalInput final : public Component {
public:
    [[nodiscard]] Joystick* joystick() const { return joystick_.get(); }
    void SetJoystick(Joystick* joystick) { joystick_ = joystick; }
    [[nodiscard]] bool sprint() const { return sprint_; }
    void SetSprint(bool sprint) { sprint_ = sprint; }

    static void Describe(TypeBuilder<AnimalInput>& t);

protected:
    void OnDisable() override;
    void Update() override;

private:
    Ref<Joystick> joystick_;
    bool sprint_ = false;
    bool steering_ = false; // the last frame moved the character
};

} // namespace Engine
