/*
 * Feeds pointer drag events to a joystick and reads back its axis, held state and drag delta. The
 * axis lasts from the start of a drag to its end, while the delta gathers movement for one frame
 * only. A finger filter decides which pointers take part.
 */
#include "engine/packages/Joystick.h"

#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

class JoystickTest : public Testing::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        stick = Entity::Create("Joystick");
        joystick = stick->AddComponent<Joystick>();
        // With a radius of 100, an offset of 50 reads as 0.5 on the axis.
        joystick->SetRadius(100);
    }
    void Drag(const Vector2& to, const Vector2& delta, int finger) {
        PointerEvents::Drag(*stick, {to, delta, finger});
    }

    Entity* stick = nullptr;
    Joystick* joystick = nullptr;
};

TEST_F(JoystickTest, AxisIsTheDragOffsetOverTheRadiusClampedAndZeroInTheDeadZone) {
    PointerEvents::BeginDrag(*stick, {{200, 200}, {}, 0});
    EXPECT_TRUE(joystick->isHeld());
    struct Case {
        Vector2 at;
        Vector2 axis;
    };
    // Offsets from the start at (200, 200): 50 / 100 = 0.5, -75 / 100 = -0.75, and 300 / 100 = 3,
    // clamped to 1. The last, (5, 5), is only about 0.07 of the radius and falls in the dead zone.
    for (const Case& c : {Case{{250, 200}, {0.5f, 0}}, Case{{200, 125}, {0, -0.75f}},
                          Case{{500, 200}, {1, 0}}, Case{{205, 205}, {0, 0}}}) {
        Drag(c.at, {}, 0);
        EXPECT_NEAR(joystick->horizontal(), c.axis.x, 1e-5f) << c.at.ToString();
        EXPECT_NEAR(joystick->vertical(), c.axis.y, 1e-5f) << c.at.ToString();
    }
    Drag({250, 250}, {}, 0);
    PointerEvents::EndDrag(*stick, {{250, 250}, {}, 0});
    EXPECT_FALSE(joystick->isHeld());
    EXPECT_EQ(joystick->axis(), Vector2());
}

TEST_F(JoystickTest, FingerFilterKeepsOtherPointersOut) {
    // Bit n of the mask admits finger n.
    joystick->fingerFilter().allowedFingers = 1 << 1; // finger 1 only
    PointerEvents::BeginDrag(*stick, {{0, 0}, {}, 0});
    Drag({50, 0}, {50, 0}, 0);
    EXPECT_FALSE(joystick->isHeld());
    EXPECT_EQ(joystick->axis(), Vector2());

    PointerEvents::BeginDrag(*stick, {{0, 0}, {}, 1});
    Drag({0, 50}, {0, 50}, 1);
    EXPECT_NEAR(joystick->vertical(), 0.5f, 1e-5f);

    // With every finger admitted, a second finger adds to the drag delta but does not move the stick.
    joystick->fingerFilter().allowedFingers = -1;
    joystick->fingerFilter().singleFinger = false;
    Drag({300, 300}, {10, 20}, 2);
    EXPECT_NEAR(joystick->vertical(), 0.5f, 1e-5f);
    // Finger 1 gave (0, 50) and finger 2 adds (10, 20). The (50, 0) of the rejected finger 0 is
    // not in the sum.
    EXPECT_EQ(joystick->screenDelta(), Vector2(10, 70));
    Step();
    EXPECT_EQ(joystick->screenDelta(), Vector2());
    EXPECT_NEAR(joystick->vertical(), 0.5f, 1e-5f); // held until the drag ends
}

} // namespace
} // namespace Engine
