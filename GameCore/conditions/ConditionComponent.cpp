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
    onCondition.Invoke(value);
    onInverseCondition.Invoke(!value);
    if (!debug) return;
    const ACondition* asked = condition.get();
    Engine::Log::Info("Condition " + DebugStringExtensions::so(asked ? asked->name() : "null") + " is " +
                          (value ? StringExtensions::green("True") : StringExtensions::red("False")) + " \n" +
                          DebugStringExtensions::Log(branch) + " \n",
                      this);
}

void ConditionComponent::Describe(Engine::TypeBuilder<ConditionComponent>& t) {
    t.Base<Engine::Component>();
    t.Field("condition", &ConditionComponent::condition);
    t.Field("doConditonOnEnable", &ConditionComponent::doConditonOnEnable);
    t.Field("onTrue", &ConditionComponent::onTrue);
    t.Field("onFalse", &ConditionComponent::onFalse);
    t.Field("onCondition", &ConditionComponent::onCondition);
    t.Field("onInverseCondition", &ConditionComponent::onInverseCondition);
    t.Field("debug", &ConditionComponent::debug);
    t.Operation("DoCondition", static_cast<void (ConditionComponent::*)()>(&ConditionComponent::DoCondition));
    t.Operation<bool>("DoCondition",
                      static_cast<void (ConditionComponent::*)(bool)>(&ConditionComponent::DoCondition));
}

} // namespace GameCore
