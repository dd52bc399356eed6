/*
 * Picks the first open need in list order and hands its mission to the base class.
 * CheckRequriments and ChooseMission both ask FirstNeeded afresh, so the choice follows the needs
 * as they stand at that moment. OnValidate fills the list from the entity tree.
 */
#include "missions/controllers/NeedMissionController.h"

#include "GameCore/tools/DebugStringExtensions.h"
#include "engine/core/Entity.h"
#include "engine/log/Log.h"

namespace QuestEngine {

using namespace GameCore::DebugStringExtensions;

namespace {

// Validation runs before anything is active, so "active" is read from each entity's own flag.
void CollectActive(const Engine::Entity& entity, std::vector<Engine::Ref<NeedsAggregator>>& found) {
    for (NeedsAggregator* aggregator : entity.GetComponents<NeedsAggregator>())
        found.emplace_back(aggregator);
    // An inactive child hides its whole subtree; the entity passed in is not checked itself.
    for (size_t i = 0; i < entity.childCount(); ++i)
        if (const Engine::Entity& child = entity.childAt(i); child.activeSelf()) CollectActive(child, found);
}

} // namespace

NeedsAggregator* NeedMissionController::FirstNeeded() const {
    // A true isSatisfied() means here that the need is open and wants its mission.
    for (const Engine::Ref<NeedsAggregator>& aggregator : _needsAggregators)
        if (NeedsAggregator* live = aggregator.get(); live && live->isSatisfied()) return live;
    return nullptr;
}

bool NeedMissionController::CheckRequriments() {
    return FirstNeeded() != nullptr;
}

void NeedMissionController::ChooseMission() {
    NeedsAggregator* aggregator = FirstNeeded();
    if (!aggregator) {
        Engine::Log::Error(
            err("Need controller ") + mb(name()) + err(" was asked to choose, but no need is open"), this);
        return;
    }
    // Preparing comes first, so that the mission is filled in before it becomes the current one.
    aggregator->PrepareMission();
    _current = aggregator->Mission();
    AMissionController::ChooseMission();
}

void NeedMissionController::OnValidate() {
    AMissionController::OnValidate();
    // The list is kept while it has as many entries as the entity has direct children: 3 and 3
    // stays, a fourth child leads to a rebuild.
    if (!_needsAggregators.empty() && _needsAggregators.size() == entity().childCount()) return;
    _needsAggregators.clear();
    CollectActive(entity(), _needsAggregators);
}

void NeedMissionController::Describe(Engine::TypeBuilder<NeedMissionController>& t) {
    t.Base<AMissionController>();
    ENGINE_FIELD(t, _needsAggregators);
}

} // namespace QuestEngine
