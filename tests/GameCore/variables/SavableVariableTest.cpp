/*
 * Pins down how variables of several value types move between memory, listeners and the prefs. The
 * prefs key comes from the asset name, so two assets made under one name share a stored entry, and
 * the tests use such a pair to read back what the first one saved. Number, text, colour and vector
 * variables load on first read and save on write, while date and time span variables wait for
 * LoadValue and SaveValue. The final test drives variables from project files instead of code.
 */
#include "GameCore/variables/BoolVariable.h"
#include "GameCore/variables/ColorVariable.h"
#include "GameCore/variables/DateTimeVariable.h"
#include "GameCore/variables/FloatVariable.h"
#include "GameCore/variables/IntVariable.h"
#include "GameCore/variables/StringVariable.h"
#include "GameCore/variables/TimeSpanVariable.h"
#include "GameCore/variables/TransformVariable.h"
#include "GameCore/variables/ValueJson.h"
#include "GameCore/variables/Vector3Variable.h"
#include "RuntimeFixture.h"
#include "engine/prefs/Prefs.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

using namespace GameCore;
using Engine::Color;
using Engine::Vector3;

namespace {

class SavableVariableTest : public Engine::Testing::RuntimeFixture {
protected:
    // Gives a separate asset on each call, even for a name already used; only the stored entry is
    // shared. Pass savable as false to keep a variable's reads and writes away from that entry.
    template <class T>
    T* Make(const std::string& name, bool savable = true) {
        T* variable = runtime().CreateAsset<T>(name);
        variable->isSavable = savable;
        return variable;
    }
    Engine::Prefs& prefs() { return runtime().prefs(); }
};

TEST_F(SavableVariableTest, WriteNotifiesThenRaisesThenSaves) {
    IntVariable* coins = Make<IntVariable>("Coins");
    std::vector<std::string> order;
    coins->OnValueChanged.Add([&](int v) { order.push_back("code " + std::to_string(v)); });
    // Reading the prefs inside the handler exposes the order: the fallback -1 means nothing was
    // stored yet when the scene event ran, so the save comes last.
    coins->onValueChanged.AddListener([&](int v) {
        order.push_back("scene " + std::to_string(v) + " stored " +
                        std::to_string(prefs().GetInt("Coins", -1)));
    });
    coins->SetValue(5);
    EXPECT_EQ(order, (std::vector<std::string>{"code 5", "scene 5 stored -1"}));
    EXPECT_EQ(prefs().GetInt("Coins"), 5);

    // Writing the same value again notifies and saves again.
    order.clear();
    // The key is removed first, so finding 5 again can only come from a second save and not from
    // the first one.
    prefs().DeleteKey("Coins");
    coins->SetValue(5);
    EXPECT_EQ(order.size(), 2u);
    EXPECT_EQ(prefs().GetInt("Coins", -1), 5);
}

TEST_F(SavableVariableTest, NestedWriteFromHandlerReachesOuterSceneEventWithNewestValue) {
    IntVariable* level = Make<IntVariable>("Level");
    // SetValue(1) calls this handler, which writes 2 before the outer call has raised its scene
    // event. The inner call raises 2 and saves it, then the outer call goes on and raises the
    // current value, again 2, so the scene listener never sees 1. The test on v ends the
    // recursion.
    level->OnValueChanged.Add([&](int v) {
        if (v == 1) level->SetValue(2);
    });
    std::vector<int> seen;
    level->onValueChanged.AddListener([&](int v) { seen.push_back(v); });
    level->SetValue(1);
    EXPECT_EQ(seen, (std::vector<int>{2, 2}));
    EXPECT_EQ(prefs().GetInt("Level"), 2);
}

// With no stored entry, int, float and string variables fall back to defaultValue. The others
// ignore it: the bool reads false although its default is true, the colour reads white and the
// vector reads zero.
TEST_F(SavableVariableTest, AbsentKeyTable) {
    IntVariable* i = Make<IntVariable>("I");
    i->defaultValue = 7;
    FloatVariable* f = Make<FloatVariable>("F");
    f->defaultValue = 1.5f;
    BoolVariable* b = Make<BoolVariable>("B");
    b->defaultValue = true;
    StringVariable* s = Make<StringVariable>("S");
    s->defaultValue = "hello";
    ColorVariable* c = Make<ColorVariable>("C");
    c->defaultValue = Color(0.2f, 0.3f, 0.4f, 0.5f);
    Vector3Variable* v = Make<Vector3Variable>("V");
    v->defaultValue = Vector3(1, 2, 3);
    DateTimeVariable* d = Make<DateTimeVariable>("D");
    TimeSpanVariable* t = Make<TimeSpanVariable>("T");
    t->CustomValue = {5, 4, 3};

    EXPECT_EQ(i->value(), 7);
    EXPECT_EQ(f->value(), 1.5f);
    EXPECT_FALSE(b->value());
    EXPECT_EQ(s->value(), "hello");
    EXPECT_EQ(c->value(), Color::white());
    EXPECT_EQ(v->value(), Vector3());
    // Without an entry, LoadValue gives the minimum date and marks the variable as new. The time
    // span below likewise loses the CustomValue it was given and becomes zero.
    d->LoadValue();
    EXPECT_EQ(d->value(), Engine::DateTime::MinValue());
    EXPECT_TRUE(d->isNew());
    t->LoadValue();
    EXPECT_EQ(t->value(), Engine::TimeSpan::Zero());
}

TEST_F(SavableVariableTest, StoredValuesAndEncodings) {
    prefs().SetInt("B1", 1);
    // A stored 1 reads as true, but a stored 2 does not, so the test for true is not simply
    // "non-zero".
    prefs().SetInt("B2", 2);
    EXPECT_TRUE(Make<BoolVariable>("B1")->value());
    EXPECT_FALSE(Make<BoolVariable>("B2")->value());

    BoolVariable* flag = Make<BoolVariable>("Flag");
    flag->Toggle();
    EXPECT_EQ(prefs().GetInt("Flag", -1), 1);

    ColorVariable* colour = Make<ColorVariable>("Tint");
    // These fractions have no exact binary form. The exact comparisons below therefore hold only
    // if the stored text carries enough digits to rebuild the same floats.
    const Color odd(0.1f, 1.0f / 3.0f, 0.7f, 0.123456789f);
    colour->SetValue(odd);
    const std::string text = prefs().GetString("Tint");
    EXPECT_NE(text.find("\"r\""), std::string::npos);
    ColorVariable* again = Make<ColorVariable>("Tint");
    const Color read = again->value();
    EXPECT_EQ(read.r, odd.r);
    EXPECT_EQ(read.g, odd.g);
    EXPECT_EQ(read.a, odd.a);

    Vector3Variable* spot = Make<Vector3Variable>("Spot");
    spot->SetValue(Vector3(0.1f, -2.5f, 1e-7f));
    const Vector3 back = ValueJson::ToVector3(prefs().GetString("Spot")).value();
    EXPECT_EQ(back.x, 0.1f);
    EXPECT_EQ(back.z, 1e-7f);

    // Text that cannot be parsed reads as the zero vector instead of making the read fail.
    prefs().SetString("Broken", "{not json");
    EXPECT_EQ(Make<Vector3Variable>("Broken")->value(), Vector3());
}

TEST_F(SavableVariableTest, LoadsLazilyOnceAndNotWhenNotSavable) {
    prefs().SetInt("Gems", 3);
    IntVariable* gems = Make<IntVariable>("Gems");
    EXPECT_FALSE(gems->loaded());
    EXPECT_EQ(gems->value(), 3);
    EXPECT_TRUE(gems->loaded());
    // The first read has set the loaded state, so a later change in the prefs goes unnoticed and
    // the variable keeps 3.
    prefs().SetInt("Gems", 9);
    EXPECT_EQ(gems->value(), 3);

    // Same name, but not savable: it neither picks up the stored 9 nor replaces it when 4 is
    // written.
    IntVariable* plain = Make<IntVariable>("Gems", false);
    plain->_value = 1;
    EXPECT_EQ(plain->value(), 1);
    plain->SetValue(4);
    EXPECT_EQ(prefs().GetInt("Gems"), 9);
}

TEST_F(SavableVariableTest, EnableLoadsAndDisableSaves) {
    prefs().SetInt("Lives", 4);
    IntVariable* lives = Make<IntVariable>("Lives");
    lives->OnEnable();
    EXPECT_TRUE(lives->loaded());
    EXPECT_EQ(lives->_value, 4);
    // Setting the field directly bypasses SetValue and its save, so the 6 reaches the prefs only
    // through OnDisable.
    lives->_value = 6;
    lives->OnDisable();
    EXPECT_EQ(prefs().GetInt("Lives"), 6);
}

TEST_F(SavableVariableTest, IntConversionsAndArithmetic) {
    IntVariable* n = Make<IntVariable>("N", false);
    struct Case {
        float input;
        int expected;
    };
    // Floats are cut toward zero, so -2.9 gives -2 and not -3. NaN becomes 0 and values beyond the
    // int range stop at its limits. A bare C++ cast would be undefined for those last three rows,
    // so the conversion has to treat them separately.
    for (const Case& c :
         {Case{2.9f, 2}, Case{-2.9f, -2}, Case{std::numeric_limits<float>::quiet_NaN(), 0},
          Case{1e20f, std::numeric_limits<int>::max()}, Case{-1e20f, std::numeric_limits<int>::min()}}) {
        n->SetValue(c.input);
        EXPECT_EQ(n->value(), c.expected) << c.input;
    }
    n->SetValue(std::numeric_limits<int>::max());
    // Incrementing the largest int wraps round to the smallest. Signed overflow is undefined in
    // C++, so this result needs arithmetic that wraps by design.
    n->Increment();
    EXPECT_EQ(n->value(), std::numeric_limits<int>::min());
    n->SetValue(10);
    // The operators return a plain result and leave the variable at 10, unlike Increment and
    // Decrement, which change it.
    EXPECT_EQ(*n + 5, 15);
    EXPECT_EQ(*n - 5, 5);
    EXPECT_EQ(n->value(), 10);
    n->Decrement();
    EXPECT_EQ(n->Init(3).value(), 3);
    EXPECT_EQ(n->ToString(), "N (GameCore.IntVariable) 3");
}

TEST_F(SavableVariableTest, FloatClampAndPercent) {
    FloatVariable* f = Make<FloatVariable>("Fraction");
    int notified = 0;
    f->OnValueChanged.Add([&](float) { ++notified; });
    f->SetValue(0.25f);
    // The argument type picks the overload: an int total gives an int, a float total a float. Both
    // work out 0.25 x 200 = 50.
    EXPECT_EQ(f->AsPercent(200), 50);
    EXPECT_FLOAT_EQ(f->AsPercent(200.0f), 50.0f);
    f->SetValue(1.7f);
    f->Clamp01();
    EXPECT_EQ(f->value(), 1.0f);
    // Clamp01 changes only the value in memory. The stored 1.7 stays and the count remains at the
    // two SetValue calls, so memory and prefs differ until the next save.
    EXPECT_EQ(prefs().GetFloat("Fraction"), 1.7f);
    EXPECT_EQ(notified, 2);
}

TEST_F(SavableVariableTest, ColorEnableRule) {
    ColorVariable* unset = Make<ColorVariable>("Unset", false);
    // A fully transparent black counts as a colour nobody has set, so OnEnable turns it into white
    // and listeners hear of it once. A colour such as red passes through OnEnable unchanged.
    unset->_value = Color(0, 0, 0, 0);
    int calls = 0;
    unset->OnValueChanged.Add([&](Color) { ++calls; });
    unset->OnEnable();
    EXPECT_EQ(unset->value(), Color::white());
    EXPECT_EQ(unset->DefaultValue(), Color::white());
    EXPECT_EQ(calls, 1);

    ColorVariable* red = Make<ColorVariable>("Red", false);
    red->_value = Color::red();
    red->OnEnable();
    EXPECT_EQ(red->value(), Color::red());
}

TEST_F(SavableVariableTest, TimeSpanKeepsHoursMinutesSeconds) {
    TimeSpanVariable* span = Make<TimeSpanVariable>("Span");
    int raised = 0;
    span->onValueChanged.AddListener([&](Engine::TimeSpan) { ++raised; });
    // Only hours, minutes and seconds are kept. 25 hours is one day and one hour, so the day is
    // dropped and one hour remains. This write neither raises the scene event nor stores anything.
    span->SetValue(Engine::TimeSpan(25, 0, 0));
    EXPECT_EQ(span->value(), Engine::TimeSpan(1, 0, 0));
    EXPECT_EQ(raised, 0);
    EXPECT_FALSE(prefs().HasKey("Span"));

    // ResetToZero leaves a span of one second, not an empty one.
    span->ResetToZero();
    EXPECT_EQ(span->value(), Engine::TimeSpan(0, 0, 1));
    span->SetValue(Engine::TimeSpan(0, 2, 0));
    span->SubtractToZero(Engine::TimeSpan(0, 2, 0));
    EXPECT_TRUE(span->IsZero());
    // Subtract may go below zero: 0 - 5 s gives -5 s. The additions return the variable, so they
    // chain: -5 + 60 + 10 = 65 s, which is 00:01:05.
    span->Subtract(Engine::TimeSpan(0, 0, 5));
    EXPECT_EQ(span->value(), Engine::TimeSpan(0, 0, -5));
    EXPECT_EQ(span->AddMinutes(1).AddSeconds(10).value(), Engine::TimeSpan(0, 1, 5));

    span->SaveValue();
    EXPECT_EQ(prefs().GetString("Span"), "00:01:05");
    TimeSpanVariable* again = Make<TimeSpanVariable>("Span");
    EXPECT_EQ(again->value(), Engine::TimeSpan::Zero()); // reading never loads
    again->LoadValue();
    EXPECT_EQ(again->value(), Engine::TimeSpan(0, 1, 5));

    // Unreadable text does not leave the earlier 00:01:05 in place; loading replaces it with zero.
    prefs().SetString("Span", "garbage");
    again->LoadValue();
    EXPECT_EQ(again->value(), Engine::TimeSpan::Zero());
}

TEST_F(SavableVariableTest, DateTimeKeepsWholeSecondsAndRoundTrips) {
    DateTimeVariable* moment = Make<DateTimeVariable>("Moment");
    // The 750 milliseconds are dropped on the write, so the value survives the stored form, which
    // has no fractions. That form puts the month first: 07/01/2025 is the first of July.
    moment->SetValue(Engine::DateTime(2025, 7, 1, 12, 0, 0, 750));
    EXPECT_EQ(moment->value(), Engine::DateTime(2025, 7, 1, 12, 0, 0));
    EXPECT_FALSE(prefs().HasKey("Moment"));
    moment->SaveValue();
    EXPECT_EQ(prefs().GetString("Moment"), "07/01/2025 12:00:00");

    DateTimeVariable* next = Make<DateTimeVariable>("Moment");
    next->LoadValue();
    EXPECT_EQ(next->value(), Engine::DateTime(2025, 7, 1, 12, 0, 0));
    EXPECT_EQ(next->customValue.Mounth, 7);

    // Loading also accepts the ISO form with a T between date and time. 29 February is a valid day
    // here because 2024 is a leap year.
    prefs().SetString("Moment", "2024-02-29T08:15:30");
    next->LoadValue();
    EXPECT_EQ(next->value(), Engine::DateTime(2024, 2, 29, 8, 15, 30));

    next->SetValueAsNow();
    EXPECT_EQ(next->value(), clock().Now());

    // The value is rebuilt from the customValue fields, so a direct edit shows at the next read.
    // There is no month 13, so that read gives the minimum date and leaves a log entry.
    next->customValue.Mounth = 13;
    EXPECT_EQ(next->value(), Engine::DateTime::MinValue());
    EXPECT_FALSE(log().entries().empty());
}

TEST_F(SavableVariableTest, ResetDefaultRules) {
    IntVariable* score = Make<IntVariable>("Score", false);
    score->defaultValue = 10;
    score->_value = 3;
    // ResetByDefault is still off, so the call does nothing: the value stays 3 and no key appears.
    score->ResetDefault();
    EXPECT_EQ(score->value(), 3);
    EXPECT_FALSE(prefs().HasKey("Score"));

    score->ResetByDefault = true;
    int notified = 0;
    score->OnValueChanged.Add([&](int) { ++notified; });
    // With the flag on, the reset writes 10, notifies once and stores the value, even though this
    // variable is not savable.
    score->ResetDefault();
    EXPECT_EQ(score->value(), 10);
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(prefs().GetInt("Score"), 10);

    TimeSpanVariable* span = Make<TimeSpanVariable>("Cooldown");
    span->ResetByDefault = true;
    // The fields run from seconds to hours, so {30, 0, 0} means thirty seconds. Unlike SetValue on
    // a time span, the reset also stores its result.
    span->CustomDefault = {30, 0, 0};
    span->ResetDefault();
    EXPECT_EQ(span->value(), Engine::TimeSpan(0, 0, 30));
    EXPECT_EQ(prefs().GetString("Cooldown"), "00:00:30");
}

TEST_F(SavableVariableTest, TransformVariableLoadsWhenAssignedAndSavesPose) {
    TransformVariable* home = Make<TransformVariable>("Home");
    prefs().SetString("Home.position", ValueJson::FromVector3(Vector3(1, 2, 3)));
    // With no transform to apply a pose to, reading does not count as loading. SaveValue likewise
    // writes nothing, which the absent rotation key shows.
    EXPECT_EQ(home->value(), nullptr);
    EXPECT_FALSE(home->loaded());
    home->SaveValue();
    EXPECT_FALSE(prefs().HasKey("Home.rotation"));

    Engine::Entity* entity = Engine::Entity::Create("House");
    entity->transform().SetPosition(Vector3(5, 0, 0));
    entity->transform().SetLocalScale(Vector3(2, 2, 2));
    home->SetValue(&entity->transform());
    // Assigning saves the new transform's pose, replacing the stored one before it is read.
    EXPECT_EQ(ValueJson::ToVector3(prefs().GetString("Home.position")).value(), Vector3(5, 0, 0));
    EXPECT_EQ(ValueJson::ToVector3(prefs().GetString("Home.localScale")).value(), Vector3(2, 2, 2));
    EXPECT_TRUE(prefs().HasKey("Home.rotation"));

    TransformVariable* restored = Make<TransformVariable>("Home");
    // Setting the field directly avoids the save that SetValue performs, so the stored pose
    // survives. The first position() call then loads it and moves the entity from the origin back
    // to (5, 0, 0).
    restored->_value = Engine::Ref<Engine::Transform>(&entity->transform());
    entity->transform().SetPosition(Vector3(0, 0, 0));
    EXPECT_EQ(restored->position(), Vector3(5, 0, 0));
    EXPECT_TRUE(restored->loaded());

    TransformVariable* empty = Make<TransformVariable>("Nothing", false);
    EXPECT_EQ(empty->position(), Vector3());
    EXPECT_EQ(empty->parent(), nullptr);
}

} // namespace

#include "engine/core/Entity.h"
#include "engine/runtime/Content.h"

namespace {

// Content writes a variable by its property name: static values into `Value`, and a vector variable's
// change forwarded into the pose of the transform a transform variable refers to.
TEST_F(SavableVariableTest, ContentWritesValueAndTransformPoseByPropertyName) {
    // The project is written to a temporary directory before StartRuntime is pointed at it, with
    // one asset per variable kind.
    Engine::Testing::TempDir dir;
    dir.Write("project.json", R"({"scenes": ["Main"]})");
    for (const char* kind : {"Int", "Float", "Bool", "String", "Vector3", "Transform"})
        dir.Write(std::string("Resources/Data/") + kind + ".asset.json",
                  std::string(R"({"type": "GameCore.)") + kind + R"(Variable"})");
    // Here "method" names a property rather than a function. Each change of this vector is
    // forwarded twice, to the position and to the local scale of whatever the transform variable
    // refers to.
    dir.Write("Resources/Data/Target.asset.json", R"({"type": "GameCore.Vector3Variable", "onValueChanged": [
        {"target": {"asset": "Resources/Data/Transform"}, "method": "position"},
        {"target": {"asset": "Resources/Data/Transform"}, "method": "localScale"}]})");
    // The scene's single entity raises its event as it awakes, so loading the scene is enough to
    // write the four values checked below.
    dir.Write("scenes/Main.scene.json", R"({"entities": [{"name": "Wiring", "components": [
        {"type": "GameCore.OnAwakeSceneEvent", "OnAwake": [
            {"target": {"asset": "Resources/Data/Int"}, "method": "Value", "arg": 7},
            {"target": {"asset": "Resources/Data/Float"}, "method": "Value", "arg": 2.5},
            {"target": {"asset": "Resources/Data/Bool"}, "method": "Value", "arg": true},
            {"target": {"asset": "Resources/Data/String"}, "method": "Value", "arg": "seven"}]}]}]})");
    StartRuntime(dir.path().string());
    ASSERT_TRUE(runtime().LoadScene("Main"));
    EXPECT_TRUE(log().Messages(Engine::LogLevel::Error).empty());
    EXPECT_EQ(Engine::Resources::Load<IntVariable>("Data/Int")->value(), 7);
    EXPECT_EQ(Engine::Resources::Load<FloatVariable>("Data/Float")->value(), 2.5f);
    EXPECT_TRUE(Engine::Resources::Load<BoolVariable>("Data/Bool")->value());
    EXPECT_EQ(Engine::Resources::Load<StringVariable>("Data/String")->value(), "seven");

    Engine::Entity* moved = Engine::Entity::Create("Moved");
    // The transform variable must be given its transform first, because the vector's listeners
    // write through it as soon as the vector changes.
    Engine::Resources::Load<TransformVariable>("Data/Transform")->SetValue(&moved->transform());
    Engine::Resources::Load<Vector3Variable>("Data/Target")->SetValue(Vector3(1, 2, 3));
    EXPECT_EQ(moved->transform().position(), Vector3(1, 2, 3));
    EXPECT_EQ(moved->transform().localScale(), Vector3(1, 2, 3));
}

} // namespace
