/*
 * Plays tweens of a rect's anchored position, one towards a fixed end and one towards another rect
 * or a position given at the call. Each run is advanced by fixed steps and checked part way and at
 * its end, with a counter on the completion event. The counter shows whether a run finished or was
 * replaced.
 */
#include "GameCore/tweens/MoveAnchoredPositionTween.h"

#include "GameCore/tweens/MoveAnchoredPositionToTargetTween.h"
#include "RuntimeFixture.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace GameCore::Tweens;

namespace {

class AnchoredMove : public Testing::RuntimeFixture {
protected:
    // The cast is unchecked, so pass only entities made with CreateWith<RectTransform>.
    RectTransform& Rect(Entity* entity) { return static_cast<RectTransform&>(entity->transform()); }
};

TEST_F(AnchoredMove, RunsFromStartToEndWithOrWithoutSnappingAndRestartsOnEveryRun) {
    Entity* entity = Entity::CreateWith<RectTransform>("Banner");
    auto* move = entity->AddComponent<MoveAnchoredPositionTween>();
    EXPECT_EQ(move->_rectTransform.get(), &Rect(entity)); // its own rect when none is set
    move->_end = Vector2(9, 3);
    move->_duration = 1;
    int completions = 0;
    move->_onComplete.AddListener([&] { ++completions; });

    for (bool snapping : {false, true}) {
        move->_useSnapping = snapping;
        move->PlayTween();
        Step(3, 0.1f);
        // After 0.3 of the way to (9, 3) the linear position is (2.7, 0.9); snapping rounds it to
        // whole units, (3, 1).
        const Vector2 expected = snapping ? Vector2(3, 1) : Vector2(2.7f, 0.9f);
        EXPECT_NEAR(Rect(entity).anchoredPosition().x, expected.x, 1e-4f) << snapping;
        EXPECT_NEAR(Rect(entity).anchoredPosition().y, expected.y, 1e-4f) << snapping;
    }
    // The run in progress was dropped when the second began: one completion, at the end.
    Step(8, 0.1f);
    // The second run has had 3 + 8 steps, 1.1 s in total, so its 1 s is over and the end is met
    // exactly.
    EXPECT_EQ(Rect(entity).anchoredPosition(), Vector2(9, 3));
    EXPECT_EQ(completions, 1);
}

TEST_F(AnchoredMove, ToTargetMovesToTheTargetsAnchoredPositionOrAGivenOne) {
    Entity* canvas = Entity::CreateWith<RectTransform>("Canvas");
    Entity* target = Entity::CreateWith<RectTransform>("Slot", canvas);
    Rect(target).SetAnchoredPosition(Vector2(100, 50));
    Entity* coin = Entity::CreateWith<RectTransform>("Coin", canvas);
    auto* move = coin->AddComponent<MoveAnchoredPositionToTargetTween>();
    move->_target.UseConstant = true;
    move->_target.ConstantValue = &Rect(target);
    int completions = 0;
    move->_onComplete.AddListener([&] { ++completions; });

    move->PlayTween();
    Step(5, 0.1f);
    // Half of the way to x = 100 after 0.5 s: no duration is set here, so this also fixes the
    // default at 1 s.
    EXPECT_NEAR(Rect(coin).anchoredPosition().x, 50, 1e-3f);
    Step(5, 0.1f);
    EXPECT_EQ(Rect(coin).anchoredPosition(), Vector2(100, 50));
    EXPECT_EQ(completions, 1);

    // The position passed in takes the place of _target for this run, which starts from where the
    // last one ended.
    move->PlayTween(Vector2(0, -50));
    Step(10, 0.1f);
    EXPECT_EQ(Rect(coin).anchoredPosition(), Vector2(0, -50));
    EXPECT_EQ(completions, 2);
}

} // namespace
