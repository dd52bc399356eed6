/*
 * Handles the pick-up of a gift: analytics first, then the sound, then the return to the pool.
 */
#include "progression/loot/Gift.h"

#include "engine/core/Entity.h"
#include "engine/packages/TemplatePool.h"
#include "engine/services/Analytics.h"
#include "engine/services/ServiceRegistry.h"

#include <string>

namespace QuestEngine {

void Gift::PlayerEnter() {
    GameCore::PlayAudodestructSoundAction* sound = _soundAction.get();
    Engine::Services::Analytics().ReportEvent("On Gift Pickuped",
                                              {{"Gift", sound ? sound->name() : std::string()}});
    // Has to come before Despawn, since it plays at this entity. A gift with no sound action is
    // still reported and despawned.
    if (sound) sound->Play(&entity());
    Engine::TemplatePool::Despawn(entity());
}

void Gift::Describe(Engine::TypeBuilder<Gift>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, _soundAction);
    t.Operation("PlayerEnter", &Gift::PlayerEnter);
}

} // namespace QuestEngine
