/*
 * Walks a player along the x axis away from a place and checks what two distance watchers raise.
 * One reports changes of its condition, the other reports its state on every frame, and without a
 * target both stay silent apart from a warning. WalkTo() sets the position first and then runs one
 * frame, so each listed distance is evaluated once.
 */
#include "missions/hud/ActionByDistance.h"

#include "RuntimeFixture.h"
#include "missions/hud/DistanceAction.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Engine;
using namespace QuestEngine;

namespace {

class Distances : public Testing::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        player = Entity::Create("Player");
        place = Entity::Create("Den");
    }
    // Moves the player to `x` metres from the place and runs a frame.
    void WalkTo(float x) {
        player->transform().SetPosition({x, 0, 0});
        Step();
    }

    Entity* player = nullptr;
    Entity* place = nullptr;
};

TEST_F(Distances, ActionByDistanceRaisesOnceOnEveryChangeOfItsCondition) {
    struct Case {
        ActionByDistance::Side side;
        bool useDirty;
        std::vector<std::string> expected; // after walking to 15, 15, 8, 8, 12
    };
    // The expectations put the component's own limit between 8 and 12. The condition starts out as
    // false: Inside says nothing at 15, while Outside raises true there at once. The repeated 15
    // and 8 must add nothing, and with `useDirty` off the event is not raised at all.
    const Case cases[] = {
        {ActionByDistance::Side::Inside, true, {"8:true", "12:false"}},
        {ActionByDistance::Side::Outside, true, {"15:true", "8:false", "12:true"}},
        {ActionByDistance::Side::Inside, false, {}},
    };
    for (const Case& c : cases) {
        Entity* watcher = Entity::Create("Watcher", place);
        auto* action = watcher->AddComponent<ActionByDistance>();
        action->_side = c.side;
        action->_useDirty = c.useDirty;
        action->_target.UseConstant = true;
        action->_target.ConstantValue = &player->transform();
        std::vector<std::string> raised;
        float at = 0;
        action->OnAction.AddListener(
            [&](bool value) { raised.push_back(std::to_string(int(at)) + (value ? ":true" : ":false")); });
        for (float x : {15.0f, 15.0f, 8.0f, 8.0f, 12.0f}) {
            // Set before the frame runs, because the listener labels each event with this value.
            at = x;
            WalkTo(x);
        }
        EXPECT_EQ(raised, c.expected) << int(c.side) << " " << c.useDirty;
        // The distance is kept up to date in the silent case as well.
        EXPECT_FLOAT_EQ(action->DistanceToTarget(), 12);
        // The listener refers to this round's `raised` and `at`, so the watcher has to go before
        // they do; the extra frame lets the destruction take place.
        Destroy(watcher);
        Step();
    }
}

TEST_F(Distances, DistanceActionRaisesEveryFrame) {
    auto* action = place->AddComponent<DistanceAction>();
    action->_target.UseConstant = true;
    action->_target.ConstantValue = &player->transform();
    action->_distance = GameCore::FloatReference(10.0f);
    std::string raised;
    action->_on.AddListener([&](bool inside) { raised += inside ? "T" : "F"; });
    action->_in.AddListener([&] { raised += "i "; });
    action->_out.AddListener([&] { raised += "o "; });
    for (float x : {5.0f, 5.0f, 10.0f, 12.0f})
        WalkTo(x);
    // Each frame raises the bool event first and then the matching plain one. Exactly 10 metres
    // already counts as outside, so the limit itself is excluded.
    EXPECT_EQ(raised, "Ti Ti Fo Fo ");
}

TEST_F(Distances, WithoutATargetTheWatchersWaitAndSaySoOnce) {
    place->AddComponent<ActionByDistance>()->OnAction.AddListener([](bool) { FAIL(); });
    place->AddComponent<DistanceAction>()->_on.AddListener([](bool) { FAIL(); });
    Step(3);
    int warnings = 0;
    for (const std::string& message : log().Messages())
        if (message.find("has no target") != std::string::npos) ++warnings;
    // Two watchers over three frames would give six warnings if each frame repeated them; one per
    // watcher gives two.
    EXPECT_EQ(warnings, 2);
}

} // namespace
