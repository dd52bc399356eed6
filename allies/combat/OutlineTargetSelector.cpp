/*
 * Keeps the outline of the last found target, so that a later loss can switch off exactly that
 * one.
 */
#include "allies/combat/OutlineTargetSelector.h"

namespace QuestEngine {

void OutlineTargetSelector::OnTargetFound(Engine::Entity* target) {
    // A null target, or one without an outline, empties the reference, and the next `OnTargetLost`
    // then does nothing.
    _currentOutline = target ? target->GetComponent<Engine::Outline>() : nullptr;
    if (Engine::Outline* outline = _currentOutline.get()) outline->SetEnabled(true);
}

void OutlineTargetSelector::OnTargetLost(Engine::Entity*) {
    if (Engine::Outline* outline = _currentOutline.get()) outline->SetEnabled(false);
}

void OutlineTargetSelector::Describe(Engine::TypeBuilder<OutlineTargetSelector>& t) {
    t.Base<Engine::Component>();
    t.Operation<Engine::Entity*>("OnTargetFound", &OutlineTargetSelector::OnTargetFound);
    t.Operation<Engine::Entity*>("OnTargetLost", &OutlineTargetSelector::OnTargetLost);
}

} // namespace QuestEngine
