/*
 * Checks the debug logger's text output and the frame counter's label inside a fixture runtime.
 * Logger lines are read back from the captured log, and the counter is driven by fixed steps with
 * game time stopped.
 */
#include "GameCore/tools/DebugLogger.h"
#include "GameCore/tools/FPSCounter.h"
#include "RuntimeFixture.h"
#include "engine/core/Entity.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace GameCore;

namespace {

class DebugComponentsTest : public Testing::RuntimeFixture {};

TEST_F(DebugComponentsTest, DebugLoggerWritesPlainColouredAndErrorLines) {
    auto* logger = runtime().CreateAsset<DebugLogger>("Logger");
    logger->Log("plain");
    logger->LogErrorColor("bad");
    logger->LogError("worse");
    ASSERT_EQ(log().entries().size(), 3u);
    EXPECT_EQ(log().entries()[0].message, "plain");
    EXPECT_EQ(log().entries()[1].level, LogLevel::Info);
    EXPECT_EQ(log().entries()[1].message, "<b><color=#B30000>bad</color></b>");
    EXPECT_EQ(log().entries()[2].level, LogLevel::Error);
}

TEST_F(DebugComponentsTest, FPSCounterShowsFramesPerHalfSecondOfRealTime) {
    Entity* entity = Entity::Create("Fps");
    auto* label = entity->AddComponent<Label>();
    auto* counter = entity->AddComponent<DebugUtils::FPSCounter>();
    counter->text = label;
    Time::SetTimeScale(0); // real time counts, not game time
    // Eight steps make exactly 0.5 s and leave the label empty; the ninth gives 9 frames in 0.5625
    // s, which is 16 per second.
    Step(8, 0.0625f);
    EXPECT_EQ(label->text(), "");
    Step(1, 0.0625f);
    EXPECT_EQ(label->text(), "16 FPS");
    // The count starts afresh after a display: 4 frames in 0.5 s give 8.
    Step(4, 0.125f);
    EXPECT_EQ(label->text(), "8 FPS");
}

} // namespace
