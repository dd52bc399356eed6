#include "RuntimeFixture.h"
#include "engine/prefs/internal/SqlitePrefs.h"
#include "engine/reflect/internal/Inspector.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Engine::Testing;

namespace {

class RuntimeTest : public RuntimeFixture {};

std::unique_ptr<Runtime> RuntimeOn(const std::string& file) {
    Runtime::Options options;
    options.prefs = SqlitePrefs::Open(file);
    return std::make_unique<Runtime>(std::move(options));
}

TEST_F(RuntimeTest, TheStoreIsSavedOnPauseAndOnQuit) {
    runtime_.reset();
    TempDir dir;
    const std::string file = (dir.path() / "prefs.sqlite").string();
    {
        auto game = RuntimeOn(file);
        game->prefs().SetInt("Coins", 7);
        game->SetPaused(true);
        EXPECT_EQ(SqlitePrefs::Open(file)->GetInt("Coins"), 7) << "saved on pause";
        game->prefs().SetInt("Coins", 9);
    }
    EXPECT_EQ(SqlitePrefs::Open(file)->GetInt("Coins"), 9) << "saved on quit";
}

TEST_F(RuntimeTest, TimeScalesTheFrameAndCapsLongFrames) {
    Time::SetTimeScale(0.5f);
    Step(1, 0.1f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
    Step(1, 5.0f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.333f) << "a long frame counts as the cap";
    EXPECT_EQ(Time::frameCount(), 2);
    EXPECT_EQ(DeviceClock::Now(), DateTime(2026, 3, 14, 9, 30, 0)) << "the injected clock";
    clock().Advance(TimeSpan(1, 0, 0));
    EXPECT_EQ(DeviceClock::Now().Hour(), 10);
}

TEST_F(RuntimeTest, InspectionListsRegisteredFields) {
    Entity* e = Entity::Create("E");
    e->transform().SetLocalPosition({1, 2, 3});
    const nlohmann::json tree = InspectTree(*e);
    EXPECT_EQ(tree["name"], "E");
    EXPECT_EQ(tree["transform"]["position"], nlohmann::json::array({1.0, 2.0, 3.0}));
    EXPECT_EQ(tree["transform"]["type"], "Engine.Transform");
}

} // namespace
