/*
 * Checks the transform wrapper components on entities built in code: single-axis writes, copying
 * by flags, the anchored-position variant on a plain transform, a rotator driven by stepped
 * frames, and a group that lays out its members in a row. The runtime fixture supplies the world
 * and the clock. Most checks read a value straight after writing it, while the rotator and the
 * destruction of a removed member need frames to pass first.
 */
#include "GameCore/pool/RectTransformObject.h"
#include "GameCore/pool/Rotator.h"
#include "GameCore/pool/TransformGroup.h"
#include "RuntimeFixture.h"
#include "engine/runtime/Runtime.h"

#include <gtest/gtest.h>

using namespace GameCore;
using Engine::Vector3;

namespace {

using TransformObjectTest = Engine::Testing::RuntimeFixture;

// The parent sits at x = 100, so local and world x differ while y and z agree, which shows which
// space each setter writes.
TEST_F(TransformObjectTest, AxisWritesKeepTheOtherComponents) {
    Engine::Entity* parent = Engine::Entity::Create("Parent");
    parent->transform().SetPosition({100, 0, 0});
    auto* object = Engine::Entity::Create("Object", parent)->AddComponent<TransformObject>();
    object->SetPosition({1, 2, 3});
    object->SetY(7);
    EXPECT_EQ(object->position(), Vector3(1, 7, 3));
    object->SetXLocal(-1);
    EXPECT_EQ(object->localPosition(), Vector3(-1, 7, 3));
    // Local x of -1 under a parent at 100 gives world x of 99.
    EXPECT_EQ(object->position(), Vector3(99, 7, 3));
    object->SetUniformLocalScale(2);
    EXPECT_EQ(object->localScale(), Vector3(2, 2, 2));
    object->SetUp(Vector3::right());
    EXPECT_TRUE(Vector3::Distance(object->up(), Vector3::right()) < 1e-5f);
}

TEST_F(TransformObjectTest, ApplyCopiesWhatItsFlagsSayAndResetRestores) {
    Engine::Entity* source = Engine::Entity::Create("Source");
    source->transform().SetPosition({4, 5, 6});
    source->transform().SetEulerAngles({0, 90, 0});
    source->transform().SetLocalScale({3, 3, 3});
    auto* object = Engine::Entity::Create("Object")->AddComponent<TransformObject>();

    // The flags stand for position, rotation and scale in that order, so this call must leave the
    // rotation at identity although the source is turned by 90 degrees.
    object->Apply(&source->transform(), true, false, true);
    EXPECT_EQ(object->position(), Vector3(4, 5, 6));
    EXPECT_EQ(object->rotation(), Engine::Quaternion::identity());
    EXPECT_EQ(object->localScale(), Vector3(3, 3, 3));
    object->Apply(&source->transform(), false, true, false);
    // The angle has been through a quaternion and back, so it is compared with a tolerance.
    EXPECT_NEAR(object->transform().eulerAngles().y, 90, 1e-3);

    object->Reset();
    EXPECT_EQ(object->localPosition(), Vector3::zero());
    EXPECT_EQ(object->rotation(), Engine::Quaternion::identity());
    EXPECT_EQ(object->localScale(), Vector3::one());
}

TEST_F(TransformObjectTest, RectTransformObjectAxesAreTheAnchoredPosition) {
    Engine::Entity* canvas = Engine::Entity::Create("Canvas");
    canvas->transform().SetPosition({400, 300, 0});
    Engine::Entity* panel = Engine::Entity::Create("Panel", canvas);
    auto* rect = panel->AddComponent<RectTransformObject>();
    // An entity with a plain transform: the axes fall back to the world position.
    rect->SetX(410);
    // The canvas is at x = 400, so a local reading would have given 10 here; 410 shows that the
    // world position is used.
    EXPECT_EQ(rect->x(), 410);
    EXPECT_EQ(rect->rectTransform(), nullptr);
}

TEST_F(TransformObjectTest, RotatorTurnsByAxisTimesSpeedPerSecond) {
    auto* rotator = Engine::Entity::Create("Wheel")->AddComponent<Rotator>();
    rotator->SetAxis_up();
    rotator->speed = 90;
    // 25 frames of 0.02 s make 0.5 s, and 90 degrees per second over that time is 45 degrees.
    Step(25, 0.02f);
    EXPECT_NEAR(rotator->transform().eulerAngles().y, 45, 1e-2);
}

// Three members spaced (2, 0, 0): removing the middle one destroys it and closes the gap; the
// indexer clamps, and an empty group gives none.
TEST_F(TransformObjectTest, TransformGroupAlignsRemovesAndClamps) {
    auto* group = Engine::Entity::Create("Row")->AddComponent<TransformGroup>();
    group->Space = {2, 0, 0};
    // With no members there is no index to clamp to, so both 0 and -1 give null.
    EXPECT_EQ((*group)[0], nullptr);
    EXPECT_EQ((*group)[-1], nullptr);

    Engine::Entity* members[3];
    for (int i = 0; i < 3; ++i) {
        members[i] = Engine::Entity::Create("Member" + std::to_string(i));
        group->Add(members[i]);
    }
    group->Add(members[1]); // already a member
    EXPECT_EQ(group->Count(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(members[i]->transform().localPosition(), Vector3(2.0f * i, 0, 0));
    // The positions run from 0 to 4, yet 3 is expected: three members times a spacing of 2,
    // halved, so each member counts for a full spacing.
    EXPECT_EQ(group->rawBounds().extents, Vector3(3, 0, 0));

    struct Case {
        int index;
        Engine::Entity* expected;
    };
    // An index of -5 ends up at the first member and 10 at the last, while 1 is used as it is.
    for (const Case& c : {Case{-5, members[0]}, Case{1, members[1]}, Case{10, members[2]}})
        EXPECT_EQ((*group)[c.index], &c.expected->transform()) << c.index;
    // Unlike the indexer, GetAt does not clamp: an index past the end gives null.
    EXPECT_EQ(group->GetAt(10), nullptr);

    // The handle is taken before the removal, because the raw pointer may not be used once the
    // entity is gone, whereas the handle can still be tested.
    Engine::Ref<Engine::Entity> middle(members[1]);
    group->Remove(members[1]);
    EXPECT_EQ(group->Count(), 2);
    // The last member moves from x = 4 to x = 2 during Remove itself, before a frame has run.
    EXPECT_EQ(members[2]->transform().localPosition(), Vector3(2, 0, 0));
    Step();
    EXPECT_FALSE(middle);
    // The entity passed in is new and was never added. It is found because it has the same name as
    // a remaining member, so Contains goes by name and not by identity.
    EXPECT_TRUE(group->Contains(Engine::Entity::Create("Member2")));
}

} // namespace
