/*
 * Checks how a waypoints group adds, adopts, drops and rereads its points. Each test starts with
 * an empty group away from the origin, so a point placed at the group can be told from one left at
 * zero. The tests then compare the group's ordered list with the parents, positions and names of
 * the transforms.
 */
#include "waypoints_tool/WaypointsGroup.h"

#include "RuntimeFixture.h"
#include "waypoints_tool/CheckPoint.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace WaypointsSystemTool;

namespace {

class WaypointsGroupTest : public Testing::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        Entity* holder = Entity::Create("Way");
        holder->transform().SetPosition({3, 1, 4});
        group = holder->AddComponent<WaypointsGroup>();
    }

    WaypointsGroup* group = nullptr;
};

TEST_F(WaypointsGroupTest, AddWaypointStartsAtTheGroupThenFollowsTheLastPointWithItsSettings) {
    // With no earlier point to follow, the new one takes the group's position and the default
    // look: white, radius 1, no wire.
    Transform* first = group->AddWaypoint();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->position(), Vector3(3, 1, 4));
    EXPECT_EQ(first->parent(), &group->transform());
    EXPECT_EQ(first->entity().name(), "Waypoint" + std::to_string(first->entity().instanceId()));
    auto* firstPoint = first->GetComponent<CheckPoint>();
    ASSERT_NE(firstPoint, nullptr);
    EXPECT_EQ(firstPoint->Color(), Color::white());
    EXPECT_FLOAT_EQ(firstPoint->Radius(), 1);
    EXPECT_FALSE(firstPoint->Wire());

    // Position, colour, radius and wire all move away from their defaults, so a second point that
    // fell back on the group or the defaults would fail.
    first->SetPosition({8, 0, 2});
    firstPoint->SetColor(Color::red());
    firstPoint->SetRadius(2.5f);
    firstPoint->SetWire(true);
    Transform* second = group->AddWaypoint();
    EXPECT_EQ(second->position(), Vector3(8, 0, 2));
    auto* secondPoint = second->GetComponent<CheckPoint>();
    EXPECT_EQ(secondPoint->Color(), Color::red());
    EXPECT_FLOAT_EQ(secondPoint->Radius(), 2.5f);
    EXPECT_TRUE(secondPoint->Wire());
    ASSERT_EQ(group->Waypoints().size(), 2u);
    EXPECT_EQ(group->Waypoints()[1].get(), second);
}

TEST_F(WaypointsGroupTest, InitCentresTheGroupAndKeepsEveryPointWhereItWas) {
    Entity* a = Entity::Create("A");
    Entity* b = Entity::Create("B", &group->entity()); // already a child: it must not move with the group
    a->transform().SetPosition({0, 0, 0});
    b->transform().SetPosition({10, 0, 0});

    // The centre of x = 0 and x = 10 is 5, so the group moves from (3, 1, 4) to (5, 0, 0). The
    // points are passed as B, A, and the list must keep that order.
    group->Init({&b->transform(), &a->transform()});

    EXPECT_EQ(group->transform().position(), Vector3(5, 0, 0));
    EXPECT_EQ(a->transform().position(), Vector3(0, 0, 0));
    EXPECT_EQ(b->transform().position(), Vector3(10, 0, 0));
    EXPECT_EQ(a->transform().parent(), &group->transform());
    ASSERT_EQ(group->Waypoints().size(), 2u);
    EXPECT_EQ(group->Waypoints()[0].get(), &b->transform());
    EXPECT_EQ(group->Waypoints()[1].get(), &a->transform());
    // The group is named after its component's id, while a waypoint is named after its entity's
    // id.
    EXPECT_EQ(group->entity().name(), "WaypointsGroup" + std::to_string(group->instanceId()));
}

TEST_F(WaypointsGroupTest, RemoveTakesOnePointPerCallAndValidateRereadsTheChildren) {
    group->RemoveWaypoints(); // empty: nothing happens
    Transform* first = group->AddWaypoint();
    Transform* second = group->AddWaypoint();
    // The reference turns false once the entity is destroyed, which is checked only after a frame
    // has run.
    Ref<Entity> removed(&second->entity());

    group->RemoveWaypoints();
    ASSERT_EQ(group->Waypoints().size(), 1u);
    Step();
    EXPECT_FALSE(removed);

    // A grandchild of the group: rereading must reach below the direct children and list a parent
    // before its child.
    Entity* nested = Entity::Create("Nested", &first->entity());
    group->ValidateWaypoints();
    ASSERT_EQ(group->Waypoints().size(), 2u);
    EXPECT_EQ(group->Waypoints()[0].get(), first);
    EXPECT_EQ(group->Waypoints()[1].get(), &nested->transform());
}

} // namespace
