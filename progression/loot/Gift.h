#pragma once

#include "GameCore/actions/PlayAudodestructSoundAction.h"
#include "engine/core/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace QuestEngine {

/// A gift pick-up spawned by the `GiftSpawner`; what it grants is wired on its entity.
class Gift : public Engine::Component {
public:
    /// Reports "On Gift Pickuped" to analytics ("Gift" = the sound action's name), plays the sound at
    /// the gift and returns the gift to the template pool at once.
    void PlayerEnter();

    Engine::Ref<GameCore::PlayAudodestructSoundAction> _soundAction;

    static void Describe(Engine::TypeBuilder<Gift>& t);
};

} // namespace QuestEngine
