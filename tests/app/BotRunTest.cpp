// The bot playing the sample world through the built program, as `./run` does: it finishes the story
// chain within a bounded game time, the store keeps what it earned, a second run goes on from there,
// the same seed gives the same run, and the trace and the snapshot are what they claim to be.

#include "ProgramRun.h"
#include "RuntimeFixture.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "missions/controllers/StoryMission.h"

#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <stb_image.h>
#include <string>
#include <vector>

using Engine::Testing::SourceDir;
using Engine::Testing::TempDir;
using ProgramTesting::ProgramResult;
using ProgramTesting::ReadFile;
using ProgramTesting::RunProgram;

// Named, so that the unity build keeps these helpers apart from the other program tests' own.
namespace BotRunTests {

// Game time in which the bot must have played the whole story chain.
constexpr const char* kChainSeconds = "600";

/// `animalworld run --bot` on the sample world with the store in `data`.
ProgramResult PlayBot(const std::filesystem::path& data, const std::string& seconds,
                      std::vector<std::string> extra = {}) {
    std::vector<std::string> args = {"run",        "--content",   (SourceDir() / "content").string(),
                                     "--bot",      "--seconds",   seconds,
                                     "--data-dir", data.string(), "--seed",
                                     "7"};
    args.insert(args.end(), extra.begin(), extra.end());
    std::filesystem::create_directories(data);
    return RunProgram(args, data);
}

/// The stored keys and values, as `prefs list` prints them.
std::map<std::string, std::string> Store(const std::filesystem::path& data) {
    const ProgramResult listed = RunProgram({"prefs", "list", "--data-dir", data.string()}, data);
    EXPECT_EQ(listed.exitCode, 0) << listed.err;
    std::map<std::string, std::string> store;
    std::istringstream lines(listed.out);
    for (std::string line; std::getline(lines, line);)
        if (const size_t tab = line.find('\t'); tab != std::string::npos)
            store[line.substr(0, tab)] = line.substr(tab + 1);
    return store;
}

int StoredInt(const std::map<std::string, std::string>& store, const std::string& key) {
    const auto found = store.find(key);
    if (found == store.end() || found->second.rfind("int\t", 0) != 0) return -1;
    return std::stoi(found->second.substr(4));
}

/// The number after "<kind> " in the summary's line of completed missions ("story 3"), 0 without.
int Completed(const std::string& out, const std::string& kind) {
    std::smatch match;
    const std::regex line("Missions completed: \\d+ \\(([^)]*)\\)");
    if (!std::regex_search(out, match, line)) return -1;
    const std::string kinds = match[1];
    std::smatch count;
    if (!std::regex_search(kinds, count, std::regex(kind + " (\\d+)"))) return 0;
    return std::stoi(count[1]);
}

std::string Digest(const std::string& out) {
    std::smatch match;
    return std::regex_search(out, match, std::regex("world digest ([0-9a-f]+)")) ? match[1].str() : "";
}

/// The story missions of the sample world, counted in the loaded scene after its first frames.
class BotRun : public Engine::Testing::RuntimeFixture {
protected:
    int StoryMissions() {
        StartRuntime((SourceDir() / "content").string());
        EXPECT_TRUE(runtime().LoadScene("Game"));
        Step(3, 1.0f / 60);
        size_t count = 0;
        for (Engine::Entity* root : runtime().activeScene().GetRootGameObjects())
            count += root->GetComponentsInChildren<QuestEngine::StoryMission>(true).size();
        return static_cast<int>(count);
    }
    TempDir scratch;
};

TEST_F(BotRun, PlaysTheStoryChainToItsEndAndTheStoreKeepsWhatItEarned) {
    const int chain = StoryMissions();
    ASSERT_GT(chain, 0);
    const auto data = scratch.path() / "one";
    const ProgramResult run = PlayBot(data, kChainSeconds);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Completed(run.out, "story"), chain) << run.out;
    EXPECT_NE(run.out.find("Logic time per frame: mean "), std::string::npos) << run.out;

    // The store holds the counter past the last story mission and the balances the summary shows.
    const auto store = Store(data);
    EXPECT_EQ(StoredInt(store, "StoryMissionNumber"), chain + 1);
    std::smatch coins;
    ASSERT_TRUE(std::regex_search(run.out, coins, std::regex("Coins (\\d+), level (\\d+)"))) << run.out;
    EXPECT_EQ(StoredInt(store, "Coins"), std::stoi(coins[1]));
    EXPECT_EQ(StoredInt(store, "PlayerLevel"), std::stoi(coins[2]));
    std::smatch allies;
    ASSERT_TRUE(std::regex_search(run.out, allies, std::regex("allies: (\\d+) partner"))) << run.out;
    if (std::stoi(allies[1]) > 0) {
        ASSERT_TRUE(store.contains("Partners"));
        EXPECT_EQ(nlohmann::json::parse(store.at("Partners").substr(7)).size(), std::stoul(allies[1]));
    }
}

TEST_F(BotRun, ASecondRunGoesOnWhereTheFirstStopped) {
    const int chain = StoryMissions();
    ASSERT_GT(chain, 0);
    // When the first story mission is over in a whole run, from its trace.
    const auto whole = scratch.path() / "whole";
    const auto trace = scratch.path() / "whole.jsonl";
    ASSERT_EQ(PlayBot(whole, kChainSeconds, {"--trace", trace.string()}).exitCode, 0);
    // The second story mission starts once the first one's rewards have landed.
    double secondStarted = -1;
    int storyStarts = 0;
    std::istringstream lines(ReadFile(trace));
    for (std::string line; secondStarted < 0 && std::getline(lines, line);) {
        const auto entry = nlohmann::json::parse(line);
        if (entry["kind"] == "mission" && entry["state"] == "started" && entry["type"] == "StoryMission" &&
            ++storyStarts == 2)
            secondStarted = entry["time"];
    }
    ASSERT_GE(secondStarted, 0) << "no second story mission started";

    // Stopped a second after that, then started again on the same store.
    const auto data = scratch.path() / "twice";
    const ProgramResult first = PlayBot(data, std::to_string(secondStarted + 1));
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const int reached = StoredInt(Store(data), "StoryMissionNumber");
    const int doneFirst = Completed(first.out, "story");
    EXPECT_GE(doneFirst, 1);
    EXPECT_EQ(reached, doneFirst + 1);
    const ProgramResult second = PlayBot(data, kChainSeconds);
    ASSERT_EQ(second.exitCode, 0) << second.err;
    EXPECT_EQ(Completed(second.out, "story"), chain - doneFirst) << second.out;
    EXPECT_EQ(StoredInt(Store(data), "StoryMissionNumber"), chain + 1);
}

TEST_F(BotRun, TheSameSeedGivesTheSameRunAndTheSameStore) {
    ProgramResult runs[2];
    std::map<std::string, std::string> stores[2];
    std::string traces[2];
    for (int i = 0; i < 2; ++i) {
        const auto data = scratch.path() / std::to_string(i);
        runs[i] = PlayBot(data, "60", {"--trace", (data / "trace.jsonl").string()});
        ASSERT_EQ(runs[i].exitCode, 0) << runs[i].err;
        stores[i] = Store(data);
        traces[i] = ReadFile(data / "trace.jsonl");
    }
    EXPECT_FALSE(Digest(runs[0].out).empty()) << runs[0].out;
    EXPECT_EQ(Digest(runs[0].out), Digest(runs[1].out));
    // Stored times of day come from the device's clock, which moves on between the runs.
    const std::regex clock("\\d+/\\d+/\\d{4} \\d+:\\d+:\\d+");
    for (auto& store : stores)
        for (auto& [key, value] : store)
            value = std::regex_replace(value, clock, "<time>");
    EXPECT_EQ(stores[0], stores[1]);
    EXPECT_EQ(std::regex_replace(traces[0], clock, "<time>"), std::regex_replace(traces[1], clock, "<time>"));
}

TEST_F(BotRun, TheTraceTellsEveryRaiseWithItsListenersInTheOrderTheGameRaisedThem) {
    const auto data = scratch.path() / "trace";
    const auto file = data / "trace.jsonl";
    ASSERT_EQ(PlayBot(data, "10", {"--trace", file.string()}).exitCode, 0);
    std::vector<nlohmann::json> entries;
    std::istringstream lines(ReadFile(file));
    for (std::string line; std::getline(lines, line);) {
        entries.push_back(nlohmann::json::parse(line, nullptr, false));
        ASSERT_FALSE(entries.back().is_discarded()) << line;
    }
    ASSERT_FALSE(entries.empty());
    int frame = 0;
    for (const auto& e : entries) {
        ASSERT_TRUE(e.contains("frame") && e.contains("time") && e.contains("kind")) << e.dump();
        EXPECT_GE(e["frame"].get<int>(), frame) << e.dump();
        frame = e["frame"];
        // A listener call belongs to a raise of its event that is still going on.
        if (e["kind"] == "listener") {
            EXPECT_TRUE(e.contains("event") && e.contains("listener")) << e.dump();
        }
    }
    // The first task to start: it tells its start, then raises its started event with itself as the
    // payload, whose listeners follow; its mission tells its own start after that.
    const auto started = std::find_if(entries.begin(), entries.end(), [](const auto& e) {
        return e["kind"] == "task" && e["state"] == "started";
    });
    ASSERT_NE(started, entries.end());
    const std::string path = (*started)["name"];
    const std::string task = path.substr(path.rfind('/') + 1);
    const auto raise =
        std::find_if(started, entries.end(), [](const auto& e) { return e["kind"] == "raise"; });
    ASSERT_NE(raise, entries.end());
    EXPECT_EQ((*raise)["payload"].get<std::string>().rfind(task + " (", 0), 0u) << raise->dump();
    for (auto call = raise + 1; call != entries.end() && (*call)["kind"] == "listener"; ++call)
        EXPECT_EQ((*call)["event"], (*raise)["event"]);
    const std::string mission = path.substr(0, path.rfind('/'));
    const auto missionStarted = std::find_if(entries.begin(), entries.end(), [&](const auto& e) {
        return e["kind"] == "mission" && e["state"] == "started" && e["name"] == mission;
    });
    EXPECT_GT(missionStarted, raise);
}

TEST_F(BotRun, TheSnapshotIsAPictureOfTheWorldWithThePlayerAndItsPath) {
    const auto data = scratch.path() / "snap";
    const auto png = data / "world.png";
    const ProgramResult run = PlayBot(data, "20", {"--snapshot", png.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    int width = 0, height = 0, channels = 0;
    unsigned char* pixels = stbi_load(png.string().c_str(), &width, &height, &channels, 3);
    ASSERT_NE(pixels, nullptr) << stbi_failure_reason();
    EXPECT_EQ(std::max(width, height), 1024);
    int white = 0, yellow = 0;
    for (int i = 0; i < width * height; ++i) {
        const unsigned char* p = pixels + 3 * i;
        white += p[0] == 255 && p[1] == 255 && p[2] == 255;
        yellow += p[0] == 250 && p[1] == 230 && p[2] == 60;
    }
    stbi_image_free(pixels);
    EXPECT_GT(white, 0) << "the player";
    EXPECT_GT(yellow, 0) << "the walked path";

    // A file that cannot be written is an error, not a silent success.
    const ProgramResult refused =
        PlayBot(data, "1", {"--snapshot", (data / "no/such/folder/x.png").string()});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.err.find("Snapshot: cannot write"), std::string::npos) << refused.err;
}

} // namespace BotRunTests
