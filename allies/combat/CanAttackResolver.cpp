/*
 * Gathers the checkers on its entity once, then for each query lets them judge the target and has
 * a logic asset combine their stored answers. Checkers added to the entity after Awake take no
 * part.
 */
#include "allies/combat/CanAttackResolver.h"

#include "engine/log/Log.h"

namespace QuestEngine {

void CanAttackResolver::Awake() {
    _chekers.clear();
    for (ICanAttackCheсker* checker : entity().GetComponents<ICanAttackCheсker>())
        _chekers.emplace_back(checker);
}

bool CanAttackResolver::CanAttack(Engine::Entity* target) {
    std::vector<GameCore::ILogicElement*> elements;
    for (const Engine::Ref<ICanAttackCheсker>& checker : _chekers)
        if (ICanAttackCheсker* live = checker.get()) {
            // The returned answer is not needed here: the call refreshes the checker's Value(),
            // which must describe this target before the logic resolves the elements.
            live->CanAttack(target);
            elements.push_back(live);
        }
    if (elements.empty()) return _defaultValue;
    GameCore::LogicResover* logic = _logic.get();
    if (!logic) {
        Engine::Log::Error("CanAttackResolver on " + name() +
                               ": _logic is not set; answering _defaultValue. "
                               "Assign an AndLogic or OrLogic asset.",
                           this);
        return _defaultValue;
    }
    logic->Resolve(elements);
    return logic->Result();
}

// _chekers is not described, since Awake rebuilds it from the entity's components.
void CanAttackResolver::Describe(Engine::TypeBuilder<CanAttackResolver>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, _defaultValue);
    ENGINE_FIELD(t, _logic);
}

} // namespace QuestEngine
