/*
 * Turns a yes/no answer into scene events. Enabling the component or calling the overload without
 * arguments asks the condition once and passes the answer on; the bool overload takes the answer
 * from its caller and does all the invoking.
 */
#include "GameCore/conditions/ConditionComponent.h"

#include "GameCore/tools/DebugStringExtensions.h"
#include "GameCore/tools/StringExtensions.h"
#include "engine/log/Log.h"

namespace GameCore {

void ConditionComponent::OnEnable() {
    if (doConditonOnEnable) DoCondition();
}

void ConditionComponent::DoCondition() {
    ACondition* asked = condition.get();
    if (!asked) {
        Engine::Log::Error(ToString() + ": no condition is set, so nothing is invoked. Set 'condition'.",
                           this);
        return;
    }
    DoCondition(asked->Value());
}

void ConditionComponent::DoCondition(bool value) {
    SceneEventVoid& branch = value ? onTrue : onFalse;
    branch.Invoke();
    // The events share the one answer taken at the start, so a handler that changes what the
    // condition reads does not alter the later calls.
    onCondition.Invoke(value);
    onInverseCondition.Invoke(!value);
    if (!debug) return;
    // The bool overload also runs without a condition, hence the "null" name here.
    const ACondition* asked = condition.get();
    Engine::Log::Info("Condition " + DebugStringExtensions::so(asked ? asked->name() : "null") + " is " +
                          (value ? StringExtensions::green("True") : StringExtensions::red("False")) + " \n" +
                          DebugStringExtensions::Log(branch) + " \n",
                      this);
}

void ConditionComponent::Describe(Engine::TypeBuilder<ConditionComponent>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, condition);
    ENGINE_FIELD(t, doConditonOnEnable);
    ENGINE_FIELD(t, onTrue);
    ENGINE_FIELD(t, onFalse);
    ENGINE_FIELD(t, onCondition);
    ENGINE_FIELD(t, onInverseCondition);
    ENGINE_FIELD(t, debug);
    // The casts choose between the two overloads, which are registered under the same name.
    t.Operation("DoCondition", static_cast<void (ConditionComponent::*)()>(&ConditionComponent::DoCondition));
    t.Operation<bool>("DoCondition",
                      static_cast<void (ConditionComponent::*)(bool)>(&ConditionComponent::DoCondition));
}

} // namespace GameCore
