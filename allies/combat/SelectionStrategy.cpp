/*
 * Maintains the candidate list that concrete strategies choose from: callers add and remove
 * transforms, and `Target` implementations read them through `LiveTargets`, which also prunes the
 * list.
 */
#include "allies/combat/SelectionStrategy.h"

#include <algorithm>

namespace QuestEngine {

void SelectionStrategy::AddTarget(Engine::Transform* target) {
    if (target && !Contains(target)) _targets.emplace_back(target);
}

void SelectionStrategy::RemoveTarget(Engine::Transform* target) {
    if (target) std::erase(_targets, Engine::Ref<Engine::Transform>(target));
}

bool SelectionStrategy::Contains(const Engine::Transform* target) const {
    // The null test matters: a reference to a destroyed transform also yields null, so a null
    // argument would otherwise match it.
    return target &&
           std::any_of(_targets.begin(), _targets.end(),
                       [target](const Engine::Ref<Engine::Transform>& t) { return t.get() == target; });
}

std::vector<Engine::Transform*> SelectionStrategy::LiveTargets() {
    // Pruning first means that no pointer returned below is null. The pointers do not own the
    // transforms, so use them at once.
    std::erase_if(_targets, [](const Engine::Ref<Engine::Transform>& t) { return !t; });
    std::vector<Engine::Transform*> live;
    for (const Engine::Ref<Engine::Transform>& t : _targets)
        live.push_back(t.get());
    return live;
}

void SelectionStrategy::Describe(Engine::TypeBuilder<SelectionStrategy>& t) {
    t.Base<Engine::Asset>();
    ENGINE_FIELD(t, _targets);
    t.Operation<Engine::Transform*>("AddTarget", &SelectionStrategy::AddTarget);
    t.Operation<Engine::Transform*>("RemoveTarget", &SelectionStrategy::RemoveTarget);
    t.Operation("Clear", &SelectionStrategy::Clear);
}

} // namespace QuestEngine
