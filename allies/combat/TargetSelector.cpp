/*
 * Turns enter and exit reports into a single selection with found and lost events. An enter passes
 * through the strategy's candidate list and `Select`; an exit of the selected target undoes both.
 * The entity overloads and the named operations lead into the same two methods. After a loss
 * nothing is chosen again until another candidate enters.
 */
#include "allies/combat/TargetSelector.h"

#include "engine/log/Log.h"

namespace QuestEngine {

void TargetSelector::OnTargetEnter(Engine::Transform* target) {
    // A destroyed selection reads empty, so it never blocks the next candidate.
    if (!target || _target) return;
    SelectionStrategy* strategy = RequireStrategy();
    if (!strategy) return;
    strategy->AddTarget(target);
    Select(*strategy);
}

void TargetSelector::Select(SelectionStrategy& strategy) {
    // The strategy's list is shared, so the choice may be a candidate other than the one that just
    // entered.
    Engine::Transform* chosen = strategy.Target();
    if (!chosen || chosen == _target.get()) return;
    // Stored before the event, so handlers that read `target()` already see the new selection.
    _target = chosen;
    _OnTargetFound.Invoke(chosen);
}

void TargetSelector::OnTargetExit(Engine::Transform* target) {
    Engine::Transform* selected = _target.get();
    if (!target || target != selected) return;
    // Without a strategy the error is logged, but the selection is still cleared and the loss
    // still reported.
    if (SelectionStrategy* strategy = RequireStrategy()) strategy->RemoveTarget(target);
    // Cleared before the event, so a handler may report a new candidate and have it selected at
    // once.
    _target = nullptr;
    _OnTargetLost.Invoke(selected);
}

void TargetSelector::AddTarget(Engine::Entity* target) {
    if (target) OnTargetEnter(&target->transform());
}

void TargetSelector::RemoveTarget(Engine::Entity* target) {
    if (target) OnTargetExit(&target->transform());
}

void TargetSelector::OnDisable() {
    // Reads the field directly, so disabling without a strategy logs nothing. Clearing affects the
    // other users of the same asset too.
    if (SelectionStrategy* strategy = _strategy.get()) strategy->Clear();
}

SelectionStrategy* TargetSelector::RequireStrategy() {
    SelectionStrategy* strategy = _strategy.get();
    if (!strategy)
        Engine::Log::Error("TargetSelector on " + name() + ": _strategy is not set; nothing is selected.",
                           this);
    return strategy;
}

void TargetSelector::Describe(Engine::TypeBuilder<TargetSelector>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, _strategy);
    ENGINE_FIELD(t, _OnTargetFound);
    ENGINE_FIELD(t, _OnTargetLost);
    // The template argument picks the overload, so `AddTarget` and `RemoveTarget` are each
    // registered for transforms and for entities.
    t.Operation<Engine::Transform*>("OnTargetEnter", &TargetSelector::OnTargetEnter);
    t.Operation<Engine::Transform*>("OnTargetExit", &TargetSelector::OnTargetExit);
    t.Operation<Engine::Transform*>("AddTarget", &TargetSelector::AddTarget);
    t.Operation<Engine::Transform*>("RemoveTarget", &TargetSelector::RemoveTarget);
    t.Operation<Engine::Entity*>("AddTarget", &TargetSelector::AddTarget);
    t.Operation<Engine::Entity*>("RemoveTarget", &TargetSelector::RemoveTarget);
}

} // namespace QuestEngine
