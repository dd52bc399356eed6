/*
 * Finds the closest point by a linear search over straight-line distances and moves the player
 * there in one step. Player and points are looked up afresh on each call, so points that have
 * moved count at their present place.
 */
#include "progression/loot/TeleportAppleTreeOfferPopup.h"

#include "engine/log/Log.h"

#include <limits>

namespace QuestEngine {

void TeleportAppleTreeOfferPopup::Teleport() {
    GameCore::TransformVariable* playerVariable = _player.get();
    Engine::Transform* player = playerVariable ? playerVariable->value() : nullptr;
    if (!player) {
        Engine::Log::Error("TeleportAppleTreeOfferPopup: no player transform; nobody is teleported.", this);
        return;
    }
    Engine::Transform* nearest = nullptr;
    // Infinity lets the first existing point win. With distances 12, 5 and 5, `best` becomes 12
    // and then 5; the third point does not replace the second, because the comparison is strict.
    float best = std::numeric_limits<float>::infinity();
    for (const Engine::Ref<Engine::Transform>& point : _points) {
        Engine::Transform* tree = point.get();
        if (!tree) continue;
        const float distance = Engine::Vector3::Distance(tree->position(), player->position());
        if (distance < best) {
            best = distance;
            nearest = tree;
        }
    }
    if (nearest) player->SetPositionAndRotation(nearest->position(), nearest->rotation());
}

void TeleportAppleTreeOfferPopup::Describe(Engine::TypeBuilder<TeleportAppleTreeOfferPopup>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, _points);
    ENGINE_FIELD(t, _player);
    t.Operation("Teleport", &TeleportAppleTreeOfferPopup::Teleport);
}

} // namespace QuestEngine
