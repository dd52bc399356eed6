/*
 * Turns the first ground contact into one tweened flight to the player; `flying_` keeps later
 * contacts from starting a second one.
 */
#include "progression/loot/AppleCheat.h"

#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/ProjectSettings.h"
#include "engine/runtime/Runtime.h"
#include "engine/tween/Tweens.h"

#include <optional>

namespace QuestEngine {

void AppleCheat::OnTriggerEnter(Engine::Collider& other) {
    if (flying_) return;
    const std::optional<int> ground = Engine::Runtime::Current().project().LayerIndex(kGroundLayer);
    if (!ground || other.entity().layer() != *ground) return;
    Engine::Entity* player = Engine::Entity::FindWithTag("Player");
    if (!player) {
        Engine::Log::Warning("AppleCheat: no entity tagged Player; the apple stays where it fell.", this);
        return;
    }
    // Set only once a player is found, so without one a later ground contact tries again.
    flying_ = true;
    // The target is the player's position at this moment; the flight does not follow a player who
    // moves on.
    Engine::Tweens::Move(transform(), player->transform().position(), kFlightDuration)
        .OnComplete([self = Engine::Ref<AppleCheat>(this)] {
            if (self) Engine::Destroy(self.get());
        });
}

} // namespace QuestEngine
