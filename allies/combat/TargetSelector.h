#pragma once

#include "GameCore/events/SceneEventTransform.h"
#include "allies/combat/ITargetCollector.h"
#include "allies/combat/SelectionStrategy.h"
#include "engine/core/Component.h"

namespace QuestEngine {

/// Holds one selected target, to face and highlight it: the first candidate that enters is selected
/// through the strategy and kept until it leaves; candidates entering meanwhile are ignored (and not
/// remembered). A selected target that was destroyed no longer counts as selected.
class TargetSelector : public Engine::Component, public ITargetCollector {
public:
    /// With nothing selected: adds `target` to the strategy and selects.
    void OnTargetEnter(Engine::Transform* target);
    /// When `target` is the selected one: removes it from the strategy, raises `_OnTargetLost` with it
    /// and clears the selection.
    void OnTargetExit(Engine::Transform* target);
    void AddTarget(Engine::Transform* target) { OnTargetEnter(target); }
    void RemoveTarget(Engine::Transform* target) { OnTargetExit(target); }
    /// The entity forms, with the entity's transform.
    void AddTarget(Engine::Entity* target) override;
    void RemoveTarget(Engine::Entity* target) override;

    [[nodiscard]] Engine::Transform* target() const { return _target.get(); }

    Engine::Ref<SelectionStrategy> _strategy;
    GameCore::SceneEventTransform _OnTargetFound;
    GameCore::SceneEventTransform _OnTargetLost;

    static void Describe(Engine::TypeBuilder<TargetSelector>& t);

protected:
    /// Clears the strategy's candidates; the selected target stays selected.
    void OnDisable() override;

private:
    void Select(SelectionStrategy& strategy);
    [[nodiscard]] SelectionStrategy* RequireStrategy();

    Engine::Ref<Engine::Transform> _target;
};

} // namespace QuestEngine
