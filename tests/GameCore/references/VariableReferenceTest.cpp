/*
 * Checks references that take their value either from a constant of their own or from a shared
 * variable asset. Reads, compound assignments and change handlers all go to whichever source is in
 * force, so a write through a linked reference is seen by everyone who uses the variable. Integer
 * arithmetic is defined even where plain C++ leaves it undefined, namely for division by zero and
 * for overflow.
 */
#include "GameCore/references/FloatReference.h"
#include "GameCore/references/IntReference.h"
#include "GameCore/references/StringReference.h"
#include "RuntimeFixture.h"

#include <gtest/gtest.h>
#include <limits>
#include <vector>

using namespace GameCore;

namespace {

class VariableReferenceTest : public Engine::Testing::RuntimeFixture {};

TEST_F(VariableReferenceTest, ConstantOrVariableTable) {
    IntVariable* variable = runtime().CreateAsset<IntVariable>("Shared");
    // The value differs from the constant 7 used below, so each result shows which source was
    // read.
    variable->_value = 9;
    struct Case {
        bool useConstant;
        bool linked;
        int expected;
    };
    // Only the last row reads the variable. In the third the constant is switched off but nothing
    // is linked, so the reference falls back to the constant.
    for (const Case& c :
         {Case{true, true, 7}, Case{true, false, 7}, Case{false, false, 7}, Case{false, true, 9}}) {
        IntReference reference(7);
        reference.UseConstant = c.useConstant;
        if (c.linked) reference.Variable = Engine::Ref<IntVariable>(variable);
        EXPECT_EQ(reference.value(), c.expected) << c.useConstant << c.linked;
        EXPECT_EQ(reference.ValueFast(), c.expected);
    }
    FloatReference unlinked;
    unlinked.ConstantValue = 3.5f;
    EXPECT_EQ(static_cast<float>(unlinked), 3.5f);
}

TEST_F(VariableReferenceTest, IntArithmeticWritesBack) {
    IntReference constant(7);
    EXPECT_EQ(constant *= 2, 14);
    EXPECT_EQ(constant.ConstantValue, 14);
    // Integer division drops the remainder: 14 / 4 is 3.
    EXPECT_EQ(constant /= 4, 3);
    // Dividing by zero leaves the value at 3 and logs instead of trapping.
    EXPECT_EQ(constant /= 0, 3);
    EXPECT_FALSE(log().entries().empty());
    constant.ConstantValue = std::numeric_limits<int>::min();
    // The true quotient, 2147483648, is one more than an int can hold, so the result wraps back to
    // the minimum; subtracting 1 from that wraps to the maximum.
    EXPECT_EQ(constant /= -1, std::numeric_limits<int>::min());
    EXPECT_EQ(constant -= 1, std::numeric_limits<int>::max());

    IntVariable* coins = runtime().CreateAsset<IntVariable>("Coins");
    IntReference linked;
    linked.Variable = Engine::Ref<IntVariable>(coins);
    linked.Increment();
    linked += 4;
    // The variable starts at 0, and Increment and += 4 bring it to 5. Both wrote to the asset and
    // not to the reference's own constant.
    EXPECT_EQ(coins->value(), 5);
}

TEST_F(VariableReferenceTest, FloatOperatorsLeaveTheReferenceAndDefaults) {
    FloatReference speed(2.0f);
    // The plain operator only returns a result; it is the compound forms that store one.
    EXPECT_EQ(speed * 3.0f, 6.0f);
    EXPECT_EQ(speed.value(), 2.0f);
    // While the constant is in use it also serves as the default; once the variable is linked and
    // in use, the variable's defaultValue takes over.
    EXPECT_EQ(speed.DefaultValue(), 2.0f);
    FloatVariable* variable = runtime().CreateAsset<FloatVariable>("Speed");
    variable->defaultValue = 4.0f;
    speed.UseConstant = false;
    speed.Variable = Engine::Ref<FloatVariable>(variable);
    EXPECT_EQ(speed.DefaultValue(), 4.0f);

    StringReference label(std::string("a"));
    EXPECT_EQ(label += "b", "ab");
}

TEST_F(VariableReferenceTest, ChangeHandlersFollowTheVariableUntilDisconnected) {
    IntVariable* level = runtime().CreateAsset<IntVariable>("Level");
    IntReference reference;
    reference.Variable = Engine::Ref<IntVariable>(level);
    std::vector<int> seen;
    Engine::Connection connection = reference.ConnectOnValueChanged([&](int v) { seen.push_back(v); });
    level->SetValue(3);
    EXPECT_TRUE(connection.Connected());
    // After the reset the handler is gone, so the change to 4 is not recorded.
    connection.Reset();
    level->SetValue(4);
    EXPECT_EQ(seen, std::vector<int>{3});
    EXPECT_FALSE(connection.Connected());

    IntReference constant(1);
    const Engine::Connection constantConnection =
        constant.ConnectOnValueChanged([&](int v) { seen.push_back(v); });
    // A reference on its constant has no variable to listen to, so it must announce its own
    // change. The 8 comes right after the 3 in the list.
    constant.SetValue(8);
    EXPECT_EQ(seen, (std::vector<int>{3, 8}));
}

} // namespace
