/*
 * Covers variables that refer to scene objects, and a date variable made straight from a moment.
 * The body and panel variables are marked savable, yet SaveValue leaves no key for them in the
 * prefs. They still pass writes on to listeners and can take their value from another variable of
 * the same type.
 */
#include "GameCore/variables/DateTimeVariable.h"
#include "GameCore/variables/RectTransformVariable.h"
#include "GameCore/variables/RigidbodyVariable.h"
#include "RuntimeFixture.h"
#include "engine/core/Entity.h"
#include "engine/physics/Rigidbody.h"

#include <gtest/gtest.h>

using namespace GameCore;

namespace {

class ReferenceVariablesTest : public Engine::Testing::RuntimeFixture {};

TEST_F(ReferenceVariablesTest, RigidbodyVariableNotifiesButNeverStores) {
    auto* variable = runtime().CreateAsset<RigidbodyVariable>("Body");
    variable->isSavable = true;
    Engine::Rigidbody* body = Engine::Entity::Create("Crate")->AddComponent<Engine::Rigidbody>();
    Engine::Rigidbody* seen = nullptr;
    variable->onValueChanged.AddListener([&](Engine::Rigidbody* b) { seen = b; });
    variable->SetValue(body);
    variable->SaveValue();
    EXPECT_EQ(seen, body);
    EXPECT_EQ(static_cast<Engine::Rigidbody*>(*variable), body);
    EXPECT_FALSE(runtime().prefs().HasKey("Body"));

    auto* copy = runtime().CreateAsset<RigidbodyVariable>("Copy");
    copy->SetValue(variable);
    EXPECT_EQ(copy->value(), body);
    // The cast selects the overload that takes a variable, since a bare nullptr could also stand
    // for a body pointer. A null source logs one error and leaves the body already held in place.
    copy->SetValue(static_cast<RigidbodyVariable*>(nullptr));
    EXPECT_EQ(copy->value(), body);
    EXPECT_EQ(log().Messages(Engine::LogLevel::Error).size(), 1u);

    // A destroyed body reads as none.
    Engine::DestroyImmediate(&body->entity());
    EXPECT_EQ(variable->value(), nullptr);
}

TEST_F(ReferenceVariablesTest, RectTransformVariableCopiesAndNeverStores) {
    auto* source = runtime().CreateAsset<RectTransformVariable>("Panel");
    source->isSavable = true;
    auto* copy = runtime().CreateAsset<RectTransformVariable>("Copy");
    int notified = 0;
    copy->OnValueChanged.Add([&](Engine::RectTransform*) { ++notified; });
    copy->SetValue(source);
    // The source holds no panel, so what is copied is null, and that write still notifies once.
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(copy->value(), nullptr);
    source->SaveValue();
    EXPECT_FALSE(runtime().prefs().HasKey("Panel"));
}

TEST_F(ReferenceVariablesTest, DateTimeVariableFromADateTime) {
    const Engine::DateTime moment(2026, 3, 14, 9, 30, 15);
    DateTimeVariable* variable = DateTimeVariable::From(moment);
    ASSERT_NE(variable, nullptr);
    EXPECT_EQ(variable->value(), moment);
    EXPECT_EQ(static_cast<Engine::DateTime>(*variable), moment);
    EXPECT_FALSE(variable->IsSavable());
    // Each call returns its own instance, so changing one variable made from a moment does not
    // touch another.
    EXPECT_NE(DateTimeVariable::From(moment), variable); // a new instance every time
}

} // namespace
