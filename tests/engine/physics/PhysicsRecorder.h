#pragma once

#include "engine/core/Entity.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

#include <string>
#include <vector>

namespace Engine::Testing {

/// Appends every trigger and collision callback it receives as "enter:<other entity>",
/// "exit:<other entity>", "hit:<other entity>".
class PhysicsRecorder final : public Component {
public:
    void OnTriggerEnter(Collider& other) override { events.push_back("enter:" + other.entity().name()); }
    void OnTriggerExit(Collider& other) override { events.push_back("exit:" + other.entity().name()); }
    void OnCollisionEnter(const Collision& collision) override {
        events.push_back("hit:" + collision.entity()->name());
        last = collision;
    }
    std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

    std::vector<std::string> events;
    Collision last;
};

} // namespace Engine::Testing
