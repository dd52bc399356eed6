#pragma once

#include "GameCore/variables/TransformVariable.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"

#include <vector>

namespace QuestEngine {

/// The offer that takes the player to the nearest apple tree.
class TeleportAppleTreeOfferPopup : public Engine::Component {
public:
    /// Puts the player at the position and rotation of the nearest of `_points` (missing points are
    /// skipped); nothing when there is none or no player.
    void Teleport();

    std::vector<Engine::Ref<Engine::Transform>> _points;
    Engine::Ref<GameCore::TransformVariable> _player;

    static void Describe(Engine::TypeBuilder<TeleportAppleTreeOfferPopup>& t);
};

} // namespace QuestEngine
