/*
 * Finds the candidate closest to the player by sorting a copy of the inherited live candidates, so
 * the shared list keeps its insertion order.
 */
#include "allies/combat/NearTargetSelectionStrategy.h"

#include "engine/log/Log.h"

#include <algorithm>

namespace QuestEngine {

Engine::Transform* NearTargetSelectionStrategy::Target() {
    std::vector<Engine::Transform*> live = LiveTargets();
    if (live.empty()) return nullptr;
    GameCore::TransformVariable* variable = _player.get();
    Engine::Transform* player = variable ? variable->value() : nullptr;
    if (!player) {
        Engine::Log::Error(
            name() + ": the player's transform is not known (_player); taking the first target.", this);
        return live.front();
    }
    const Engine::Vector3 from = player->position();
    // Squared distances give the same order without a square root: offsets (3,0,4) and (0,0,6)
    // compare as 25 and 36, so the first wins. Stability keeps ties in insertion order.
    std::stable_sort(live.begin(), live.end(), [&](Engine::Transform* a, Engine::Transform* b) {
        return (a->position() - from).sqrMagnitude() < (b->position() - from).sqrMagnitude();
    });
    return live.front();
}

void NearTargetSelectionStrategy::Describe(Engine::TypeBuilder<NearTargetSelectionStrategy>& t) {
    t.Base<SelectionStrategy>();
    ENGINE_FIELD(t, _player);
}

} // namespace QuestEngine
