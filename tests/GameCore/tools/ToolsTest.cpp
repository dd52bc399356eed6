/*
 * Covers the small helpers for delayed calls, hierarchy walks, stored flags, numbers, text and
 * scene objects. Tests that need entities, preferences or the log use the runtime fixture, while
 * pure functions run as plain tests. Time-based cases advance the runtime in fixed steps, so their
 * results depend on summed step lengths and not on the clock. Much of the checking is at the
 * edges: ties, empty input, null and destroyed objects.
 */
#include "GameCore/tools/Tools.h"

#include "GameCore/tools/SceneExtensions.h"
#include "GameCore/tools/SimpleExtentions.h"
#include "GameCore/tools/StringExtensions.h"
#include "GameCore/tools/Vector3Extentions.h"
#include "RuntimeFixture.h"
#include "engine/core/Entity.h"
#include "engine/prefs/Prefs.h"

#include <gtest/gtest.h>
#include <limits>

using namespace Engine;
using namespace GameCore;

namespace {

// An empty component that serves as the owner of the delayed calls; their lifetime is tied to it.
class Host : public Component {};

class ToolsTest : public Testing::RuntimeFixture {};

TEST_F(ToolsTest, DelayActionCallsAfterScaledSecondsAndIsCancelledByDeactivation) {
    Entity* entity = Entity::Create("Timer");
    Host* host = entity->AddComponent<Host>();
    int fired = 0;
    Tools::DelayAction(*host, 1.0f, [&] { ++fired; });
    SceneExtensions::DelayAction(*host, 0.5f, nullptr); // no action: only waits
    // 40 steps of 0.02 s make 0.8 s, short of the 1 s delay; 15 more reach 1.1 s and the call has
    // happened once.
    Step(40, 0.02f);
    EXPECT_EQ(fired, 0);
    Step(15, 0.02f);
    EXPECT_EQ(fired, 1);

    Tools::DelayAction(*host, 0.1f, [&] { ++fired; });
    // Switching off cancels the pending call and switching on again does not revive it: the 0.4 s
    // that follow would be ample for a 0.1 s delay.
    entity->SetActive(false);
    entity->SetActive(true);
    Step(20, 0.02f);
    EXPECT_EQ(fired, 1);

    Tools::DelayAction(*host, 0.1f, [&] { ++fired; });
    // Destroying the owner cancels as well. The host pointer must not be used after this line.
    runtime().DestroyImmediate(entity);
    Step(20, 0.02f);
    EXPECT_EQ(fired, 1);
}

TEST_F(ToolsTest, GetChildsIsDepthFirstSkipsInactiveSubtreesAndExcludesItself) {
    Entity* root = Entity::Create("Root");
    Entity* a = Entity::Create("A", root);
    Entity::Create("A1", a);
    Entity* off = Entity::Create("Off", a);
    Entity::Create("UnderOff", off);
    // Only Off itself is switched off. UnderOff keeps its own active flag, which is why a walk
    // started at Off still finds it.
    off->SetActive(false);
    Entity::Create("B", root);
    std::vector<std::string> names;
    for (Transform* t : Tools::GetChilds(root->transform()))
        names.push_back(t->entity().name());
    // A1 comes before B because a child's subtree is finished before its next sibling. Off is
    // skipped and takes UnderOff with it.
    EXPECT_EQ(names, (std::vector<std::string>{"A", "A1", "B"}));
    // Below a switched-off entity the walk still lists its active children.
    ASSERT_EQ(Tools::GetChilds(off->transform()).size(), 1u);
}

TEST_F(ToolsTest, BoolFlagsAreStoredAsOneOrZero) {
    Tools::SetBool("Sound", true);
    EXPECT_EQ(runtime().prefs().GetInt("Sound"), 1);
    EXPECT_TRUE(Tools::GetBool("Sound"));
    Tools::SetBool("Sound", false);
    EXPECT_EQ(runtime().prefs().GetInt("Sound"), 0);
    EXPECT_FALSE(Tools::GetBool("Sound", true));
    runtime().prefs().SetInt("Odd", 2);
    // Only a stored 1 reads as true, so 2 gives false. The default of true does not help here, as
    // it applies only when the key is missing.
    EXPECT_FALSE(Tools::GetBool("Odd", true));
    EXPECT_TRUE(Tools::GetBool("Missing", true));
    EXPECT_FALSE(Tools::GetBool("Missing"));
}

TEST_F(ToolsTest, DestroyRemovesTheObjectAtTheEndOfTheFrame) {
    Entity* entity = Entity::Create("Gone");
    // The handle turns false once the entity is destroyed, which lets the test check it without
    // touching a dead pointer.
    Ref<Entity> handle(entity);
    Tools::Destroy(entity);
    Tools::Destroy(nullptr);
    Step();
    EXPECT_FALSE(handle);
}

TEST(SimpleExtentions, SmallFunctionTable) {
    struct RoundCase {
        float value;
        int expected;
    };
    // Exact halves go to the even neighbour: 2.5 and 0.5 round down to 2 and 0, while 3.5 rounds
    // up to 4. Negative values mirror this.
    for (const RoundCase c :
         {RoundCase{2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {-3.5f, -4}, {2.4f, 2}, {2.6f, 3}, {0.5f, 0}})
        EXPECT_EQ(SimpleExtentions::RoundToInt(c.value), c.expected) << c.value;

    // Both bounds belong to the range.
    EXPECT_TRUE(SimpleExtentions::InRange(5, 5, 7));
    EXPECT_TRUE(SimpleExtentions::InRange(7, 5, 7));
    EXPECT_FALSE(SimpleExtentions::InRange(8, 5, 7));
    EXPECT_TRUE(SimpleExtentions::InRange(0.5f, 0.0f, 1.0f));
    EXPECT_FALSE(SimpleExtentions::InRange(-0.01f, 0.0f, 1.0f));

    int colour = 200;
    // Clamp and Clamp01 change the variable passed in; GetAsClamped leaves its argument alone and
    // returns the result.
    SimpleExtentions::Clamp(colour, 128, 195);
    EXPECT_EQ(colour, 195);
    float alpha = -0.5f;
    SimpleExtentions::Clamp01(alpha);
    EXPECT_EQ(alpha, 0.0f);
    EXPECT_EQ(SimpleExtentions::GetAsClamped(3.5f, 0.0f, 2.0f), 2.0f);
    EXPECT_EQ(SimpleExtentions::GetAsClamped(-4, 0, 9), 0);
    EXPECT_EQ(SimpleExtentions::Abs(-3), 3);
    // The one int whose negation is no int saturates instead of overflowing.
    EXPECT_EQ(SimpleExtentions::Abs(std::numeric_limits<int>::min()), std::numeric_limits<int>::max());
    // One above the minimum is -2147483647, whose negation just fits, so it reaches the same
    // maximum without saturating.
    EXPECT_EQ(SimpleExtentions::Abs(std::numeric_limits<int>::min() + 1), std::numeric_limits<int>::max());
    EXPECT_EQ(Vector3Extentions::Abs({-1, 2, -3}), Vector3(1, 2, 3));

    const std::vector<int> empty;
    EXPECT_TRUE(SimpleExtentions::IsNullOrEmpty<int>(nullptr));
    EXPECT_TRUE(SimpleExtentions::IsNullOrEmpty(&empty));
    // An empty list has no valid index to draw, so the result is an empty optional.
    EXPECT_EQ(SimpleExtentions::GetRandom(empty), std::nullopt);
}

TEST_F(ToolsTest, GetRandomDrawsEveryIndexAndOnlyValidOnes) {
    const std::vector<int> items{10, 20, 30};
    std::vector<int> seen(3, 0);
    // With three equally likely items, 300 draws make it practically impossible to miss one by
    // chance.
    for (int i = 0; i < 300; ++i) {
        const std::optional<int> drawn = SimpleExtentions::GetRandom(items);
        ASSERT_TRUE(drawn.has_value());
        // Maps 10, 20 and 30 to the slots 0, 1 and 2.
        ++seen[static_cast<size_t>(*drawn / 10 - 1)];
    }
    for (int count : seen)
        EXPECT_GT(count, 0);
}

TEST(StringExtensions, TextHelpers) {
    EXPECT_TRUE(StringExtensions::IsNullOrEmpty(""));
    EXPECT_FALSE(StringExtensions::IsNullOrEmpty(" "));
    EXPECT_TRUE(StringExtensions::IsNullOrWhitespace(" \t\n"));
    EXPECT_FALSE(StringExtensions::IsNullOrWhitespace(" a "));
    EXPECT_TRUE(StringExtensions::IsUpper('Q'));
    EXPECT_FALSE(StringExtensions::IsUpper('q'));
    EXPECT_FALSE(StringExtensions::IsUpper('3'));
    // 2.25 is exact in binary and so a true tie; F1 rounds it away from zero to 2.3, unlike
    // RoundToInt, which goes to even.
    EXPECT_EQ(StringExtensions::AsFormat("{0} of {1:F1}", "Wolf", 2.25), "Wolf of 2.3");
    EXPECT_EQ(StringExtensions::AsFormat("{0}", 1.5f), "1.5"); // invariant culture: a dot
    // The pattern matches a run of digits, so "22" becomes a single "#".
    EXPECT_EQ(StringExtensions::ReplaceByRegex("a1b22c", "[0-9]+", "#"), "a#b#c");
}

TEST_F(ToolsTest, InvalidRegexKeepsTheTextAndLogs) {
    // The unclosed group makes the pattern invalid; the input comes back unchanged and one error
    // is logged.
    EXPECT_EQ(StringExtensions::ReplaceByRegex("abc", "(", "x"), "abc");
    EXPECT_EQ(log().Messages(LogLevel::Error).size(), 1u);
}

TEST_F(ToolsTest, FindNearWithPicksTheNearestAndTheEarlierOnTies) {
    auto at = [](const char* name, Vector3 position) {
        Entity* e = Entity::Create(name);
        e->transform().SetPosition(position);
        return &e->transform();
    };
    Transform* target = at("Target", {0, 0, 0});
    Transform* far = at("Far", {10, 0, 0});
    Transform* left = at("Left", {-2, 0, 0});
    Transform* right = at("Right", {2, 0, 0});

    EXPECT_EQ(SceneExtensions::FindNearWith(std::vector<Transform*>{}, target), nullptr);
    using List = std::vector<Transform*>;
    // Left and Right are both 2 away, so the one listed first wins; the next line swaps them and
    // gets the other.
    EXPECT_EQ(SceneExtensions::FindNearWith(List{far, left, right}, target), left);
    EXPECT_EQ(SceneExtensions::FindNearWith(List{far, right, left}, target), right);
    // Null entries are passed over, whereas a null target leaves nothing to measure from and gives
    // null.
    EXPECT_EQ(SceneExtensions::FindNearWith(List{far, nullptr}, target), far);
    EXPECT_EQ(SceneExtensions::FindNearWith(List{far}, nullptr), nullptr);

    runtime().DestroyImmediate(&left->entity());
    const std::vector<Ref<Transform>> handles{Ref<Transform>(far), Ref<Transform>(left)};
    EXPECT_EQ(SceneExtensions::FindNearWith(handles, target), far);
    EXPECT_FLOAT_EQ(SceneExtensions::DistanceTo(*far, *target), 10.0f);
}

TEST_F(ToolsTest, ReNameWithIDAppendsTheInstanceId) {
    Entity* wolf = Entity::Create("Wolf");
    const std::string id = std::to_string(wolf->instanceId());
    SceneExtensions::ReNameWithID(*wolf, "Bear");
    EXPECT_EQ(wolf->name(), "Bear" + id);
    Entity* fox = Entity::Create("Fox");
    // A blank name counts as none given, so the present name is kept and the id is added to it.
    SceneExtensions::ReNameWithID(*fox, "  ");
    EXPECT_EQ(fox->name(), "Fox" + std::to_string(fox->instanceId()));
    SceneExtensions::ReNameWithID(*fox);
    // Ids pile up: renaming again without a new name appends the same id a second time.
    EXPECT_EQ(fox->name(), "Fox" + std::to_string(fox->instanceId()) + std::to_string(fox->instanceId()));
}

} // namespace
