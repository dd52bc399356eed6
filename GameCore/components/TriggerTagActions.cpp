#include "GameCore/components/TriggerTagActions.h"

#include "engine/physics/Collider.h"

namespace GameCore {

void TriggerTagActions::OnTriggerEnter(Engine::Collider& other) {
    Route(other, OnEnterTrigger, true);
}

void TriggerTagActions::OnTriggerExit(Engine::Collider& other) {
    Route(other, OnExitTrigger, false);
}

void TriggerTagActions::Route(Engine::Collider& other, std::vector<TagAction>& actions, bool inside) {
    // An action may deactivate or destroy the toucher or this component: both are held weakly, and the
    // lists are walked by index so that an edit made by an action does not invalidate the walk.
    Engine::Ref<TriggerTagActions> self(this);
    Engine::Ref<Engine::Entity> toucher(&other.entity());
    const std::string tag = other.entity().tag();
    for (size_t i = 0; self && i < actions.size(); ++i)
        if (actions[i].Tag.value() == tag) actions[i].action.Invoke(toucher.get());
    for (size_t i = 0; self && i < OnInsideTrigger.size(); ++i)
        if (OnInsideTrigger[i].Tag.value() == tag) OnInsideTrigger[i].action.Invoke(inside);
}

void TriggerTagActions::Describe(Engine::TypeBuilder<TriggerTagActions>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, OnEnterTrigger);
    ENGINE_FIELD(t, OnExitTrigger);
    ENGINE_FIELD(t, OnInsideTrigger);
}

} // namespace GameCore
