#pragma once

#include "GameCore/references/IntReference.h"
#include "GameCore/variables/IntVariable.h"
#include "engine/core/Component.h"
#include "engine/object/Ref.h"
#include "engine/packages/NpcAgent.h"
#include "engine/reflect/TypeBuilder.h"

namespace QuestEngine {

/// Makes a wild animal aggressive once the player has outgrown `_aggressiveLevelOn`: whenever the
/// component is enabled, the agent becomes aggressive for a player level strictly above it, passive
/// otherwise. Level changes while enabled take effect at the next enable.
class AgressionByPplayerStats : public Engine::Component {
public:
    Engine::Ref<GameCore::IntVariable> _playerLevel;
    GameCore::IntReference _aggressiveLevelOn{5};

    static void Describe(Engine::TypeBuilder<AgressionByPplayerStats>& t);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    Engine::Ref<Engine::NpcAgent> _ai; // on the same entity, taken when created
};

} // namespace QuestEngine
