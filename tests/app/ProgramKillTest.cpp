// The program killed at random moments while it plays: the store it leaves always opens undamaged and
// holds the progress of the run up to its last 2 s.

#include "RuntimeFixture.h"
#include "engine/log/Log.h"
#include "engine/prefs/PrefsFile.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using Engine::Testing::TempDir;

namespace {

// A world whose progress changes every second: a stat consumed from a saved variable.
void WriteWorld(const TempDir& dir) {
    dir.Write("project.json", R"({"scenes": ["Kill"], "fixedTimestep": 0.02})");
    dir.Write("Resources/Data/Energy.asset.json", R"({"type": "GameCore.FloatVariable", "isSavable": true,
        "_value": 10000000, "defaultValue": 10000000})");
    dir.Write("Resources/Data/Levels.asset.json",
              R"({"type": "GameCore.FloatRuntimeSet", "items": [10000000]})");
    dir.Write("Resources/Data/Prices.asset.json", R"({"type": "GameCore.IntRuntimeSet", "items": [0]})");
    dir.Write("Resources/Data/EnergyStat.asset.json", R"({"type": "QuestEngine.StatType",
        "current_value": {"UseConstant": false, "Variable": {"asset": "Resources/Data/Energy"}},
        "level": {"UseConstant": true, "ConstantValue": 1},
        "_maxLevel": {"UseConstant": true, "ConstantValue": 1},
        "_pricesByLevel": {"asset": "Resources/Data/Prices"},
        "_maxValuesByLevel": {"asset": "Resources/Data/Levels"}})");
    dir.Write("scenes/Kill.scene.json", R"({"entities": [{"name": "Player", "components": [{
        "type": "QuestEngine.StatConsumer", "_stat": {"asset": "Resources/Data/EnergyStat"},
        "consume_time": {"UseConstant": true, "ConstantValue": 1},
        "consumeValue": {"UseConstant": true, "ConstantValue": 1}}]}]})");
}

pid_t StartProgram(const std::vector<std::string>& args, const std::filesystem::path& output) {
    const pid_t pid = fork();
    if (pid == 0) {
        std::vector<char*> argv{const_cast<char*>(AW_PROGRAM)};
        for (const std::string& arg : args)
            argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        if (!freopen(output.c_str(), "w", stdout) || !freopen("/dev/null", "w", stderr)) _exit(126);
        execv(AW_PROGRAM, argv.data());
        _exit(127);
    }
    return pid;
}

// Waits until the program says its scene runs, so that a kill lands in the frame loop, not in start-up
// (which takes long on a loaded machine or under the sanitizers).
bool WaitUntilRunning(const std::filesystem::path& output) {
    for (int i = 0; i < 1200; ++i) {
        std::ifstream in(output);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (text.find("running scene") != std::string::npos) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

TEST(ProgramKill, AKilledRunLeavesASoundStoreWithItsProgress) {
    TempDir world;
    WriteWorld(world);
    TempDir data;
    std::mt19937 random(20261225);
    float previous = 10000000;
    for (int trial = 0; trial < 12; ++trial) {
        const std::filesystem::path output = world.path() / "output.txt";
        const pid_t pid = StartProgram({"run", "--content", world.path().string(), "--seconds", "10000000",
                                        "--data-dir", data.path().string()},
                                       output);
        ASSERT_GT(pid, 0);
        EXPECT_TRUE(WaitUntilRunning(output)) << "trial " << trial << ": the program never started its scene";
        std::this_thread::sleep_for(std::chrono::milliseconds(300 + random() % 400));
        ASSERT_EQ(kill(pid, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status)) << "trial " << trial << ": the run ended before it was killed";

        Engine::CaptureLogSink log;
        const auto store = Engine::OpenPrefsFile((data.path() / "prefs.sqlite").string());
        EXPECT_TRUE(log.entries().empty()) << "trial " << trial << ": " << log.entries().front().message;
        // A run killed within its first 2 s of real time may not have saved yet; none loses what was kept.
        const float energy = store->GetFloat("Energy", previous);
        EXPECT_LE(energy, previous) << "trial " << trial << ": each run goes on from the last one's progress";
        previous = energy;
        for (const auto& entry : std::filesystem::directory_iterator(data.path()))
            EXPECT_EQ(entry.path().filename().string().find(".damaged-"), std::string::npos);
    }
    EXPECT_LT(previous, 10000000) << "the runs saved their progress while running";
}

} // namespace
