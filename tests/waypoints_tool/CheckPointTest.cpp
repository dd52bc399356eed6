/*
 * Checks that a check point's settings are its own: changing one check point, a clone or the
 * target of a copy leaves the others, and a shared variable, as they were.
 */
#include "waypoints_tool/CheckPoint.h"

#include "GameCore/variables/FloatVariable.h"
#include "RuntimeFixture.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace WaypointsSystemTool;

namespace {

class CheckPointTest : public Testing::RuntimeFixture {};

TEST_F(CheckPointTest, EachCheckPointOwnsItsWireAndRadius) {
    auto* a = Entity::Create("A")->AddComponent<CheckPoint>();
    auto* b = Entity::Create("B")->AddComponent<CheckPoint>();
    a->SetWire(true);
    a->SetRadius(3);
    EXPECT_TRUE(a->Wire());
    EXPECT_FALSE(b->Wire());
    // The radius a check point has before anyone sets it is 1.
    EXPECT_FLOAT_EQ(b->Radius(), 1);

    // A copy made by Instantiate is independent as well.
    CheckPoint* clone = Instantiate(*a);
    clone->SetWire(false);
    EXPECT_TRUE(a->Wire());
}

TEST_F(CheckPointTest, CopyToCopiesValuesNotTheLinkedVariable) {
    auto* radius = runtime().CreateAsset<GameCore::FloatVariable>("SharedRadius");
    radius->SetValue(4);
    auto* source = Entity::Create("Source")->AddComponent<CheckPoint>();
    source->_radius.UseConstant = false;
    source->_radius.Variable = radius;
    source->SetColor(Color::blue());
    auto* target = Entity::Create("Target")->AddComponent<CheckPoint>();

    // Had the link been copied along with the values, SetRadius(7) could write through to
    // SharedRadius; the 4 expected at the end rules that out.
    source->CopyTo(*target);
    target->SetRadius(7);

    EXPECT_EQ(target->Color(), Color::blue());
    EXPECT_FLOAT_EQ(target->Radius(), 7);
    EXPECT_FLOAT_EQ(radius->value(), 4);
}

} // namespace
