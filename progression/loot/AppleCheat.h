#pragma once

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"

namespace QuestEngine {

/// On a falling apple: once it touches the ground it flies to the player in half a second, then this
/// component removes itself (the apple stays).
class AppleCheat : public Engine::Component {
public:
    /// Seconds of the flight to the player.
    static constexpr float kFlightDuration = 0.5f;
    /// The layer whose colliders count as the ground.
    static constexpr const char* kGroundLayer = "Ground";

    static void Describe(Engine::TypeBuilder<AppleCheat>& t) { t.Base<Engine::Component>(); }

protected:
    void OnTriggerEnter(Engine::Collider& other) override;

private:
    bool flying_ = false;
};

} // namespace QuestEngine
