#include "RuntimeFixture.h"
#include "engine/prefs/MemoryPrefs.h"
#include "engine/prefs/internal/SqlitePrefs.h"
#include "engine/runtime/internal/Inspector.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

using namespace Engine;
using namespace Engine::Testing;

namespace {

class RuntimeTest : public RuntimeFixture {};

// Writes "<label>.<hook>" for every per-frame hook into a shared journal; `onUpdate` runs inside Update.
class Walker : public Component {
public:
    static inline std::vector<std::string>* journal = nullptr;
    std::string label;
    std::function<void()> onUpdate;

protected:
    void Start() override { journal->push_back(label + ".Start"); }
    void Update() override {
        journal->push_back(label + ".Update");
        if (onUpdate) onUpdate();
    }
    void FixedUpdate() override { journal->push_back(label + ".Fixed"); }
    void LateUpdate() override { journal->push_back(label + ".Late"); }
};

// Overrides only LateUpdate: it leaves the Update and FixedUpdate walks after its first call of each.
class LateOnly : public Component {
public:
    int lates = 0;

protected:
    void LateUpdate() override { ++lates; }
};

// Writes "<label>" into a shared journal when the game is paused.
class Pauser : public Component {
public:
    static inline std::vector<std::string>* journal = nullptr;
    std::string label;

protected:
    void OnApplicationPause(bool paused) override {
        if (paused) journal->push_back(label);
    }
};

class FrameWalkTest : public RuntimeFixture {
public:
    std::vector<std::string> journal;
    void SetUp() override {
        RuntimeFixture::SetUp();
        Walker::journal = &journal;
    }
    void TearDown() override {
        runtime_.reset();
        Walker::journal = nullptr;
    }
    Walker* Add(const std::string& label) {
        auto* walker = Entity::Create(label)->AddComponent<Walker>();
        walker->label = label;
        return walker;
    }
    // One frame of exactly one fixed step.
    void Frame() { Step(1, Time::fixedDeltaTime()); }
    using Journal = std::vector<std::string>;
};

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

// A store that counts its saves and what each one wrote.
class CountingPrefs final : public Prefs {
public:
    bool Save() override {
        if (HasPendingChanges()) ++writes;
        ++saves;
        MarkSaved();
        return true;
    }
    int saves = 0;
    int writes = 0; // saves that had changes to write
};

TEST_F(RuntimeTest, PendingWritesAreSavedOnTheirOwnAtMostEveryTwoSecondsOfRealTime) {
    runtime_.reset();
    Runtime::Options options;
    auto counting = std::make_unique<CountingPrefs>();
    CountingPrefs& prefs = *counting;
    options.prefs = std::move(counting);
    Runtime game(std::move(options));
    game.time().timeScale = 0; // real time, not game time, paces the saves

    game.Step(0.5f);
    EXPECT_EQ(prefs.saves, 0) << "nothing pending, nothing saved";
    game.prefs().SetInt("Coins", 1);
    game.Step(0.5f);
    game.Step(0.5f); // 1.5 s since start
    EXPECT_EQ(prefs.writes, 0) << "within 2 s of the start";
    game.Step(0.5f); // 2 s
    EXPECT_EQ(prefs.writes, 1);
    EXPECT_FALSE(game.prefs().HasUnsavedChanges());

    for (int i = 0; i < 10; ++i) { // a write every 0.25 s for 2.5 s
        game.prefs().SetInt("Coins", 2 + i);
        game.Step(0.25f);
    }
    EXPECT_EQ(prefs.writes, 2) << "one save for every 2 s of writes, each losing at most 2 s";
    game.Step(0.25f);
    EXPECT_EQ(prefs.writes, 2) << "the last writes wait for their 2 s";
    game.Step(1.5f);
    EXPECT_EQ(prefs.writes, 3);
    EXPECT_FALSE(game.prefs().HasUnsavedChanges());
}

TEST_F(RuntimeTest, AStoreThatCannotSaveIsNotRetriedEveryTwoSeconds) {
    runtime_.reset();
    Runtime::Options options;
    options.prefs = MemoryPrefs::Unsaved("no file");
    Runtime game(std::move(options));
    game.prefs().SetInt("Coins", 1);
    log().Clear();
    for (int i = 0; i < 10; ++i)
        game.Step(1.0f / 3.0f);
    EXPECT_TRUE(log().Messages(LogLevel::Error).empty()) << "the failure is told once, when the store opens";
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

TEST_F(FrameWalkTest, HooksRunInLiveOrderThroughStartsRemovalsAndReenables) {
    Walker* a = Add("A");
    Walker* b = Add("B");
    Walker* c = Add("C");
    Frame();
    EXPECT_EQ(journal, (Journal{"A.Start", "B.Start", "C.Start", "A.Update", "B.Update", "C.Update", "A.Late",
                                "B.Late", "C.Late"}))
        << "nothing started yet in the fixed step of the first frame";

    // During the walk: B disables C (later in the list) and A (already walked), re-enables A (now last,
    // started: it runs LateUpdate this frame) and adds D (it waits for its Start in the next frame).
    Walker* d = nullptr;
    bool once = true;
    b->onUpdate = [&] {
        if (!std::exchange(once, false)) return;
        c->SetEnabled(false);
        a->SetEnabled(false);
        a->SetEnabled(true);
        d = Add("D");
    };
    journal.clear();
    Frame();
    EXPECT_EQ(journal,
              (Journal{"A.Fixed", "B.Fixed", "C.Fixed", "A.Update", "B.Update", "B.Late", "A.Late"}));

    // D starts in its live place: after A (enabled again before D was made) and before C (enabled now).
    c->SetEnabled(true);
    journal.clear();
    Frame();
    EXPECT_EQ(journal, (Journal{"B.Fixed", "A.Fixed", "C.Fixed", "D.Start", "B.Update", "A.Update",
                                "D.Update", "C.Update", "B.Late", "A.Late", "D.Late", "C.Late"}));
    ASSERT_NE(d, nullptr);
}

TEST_F(FrameWalkTest, ComponentsWithoutAHookLeaveItsWalkAndTheOthersKeepTheirPlaces) {
    // Enough components leave the Update and FixedUpdate walks at once for the lists to close up.
    std::vector<Walker*> walkers;
    std::vector<LateOnly*> lateOnly;
    for (int i = 0; i < 150; ++i) {
        lateOnly.push_back(Entity::Create("L")->AddComponent<LateOnly>());
        if (i % 50 == 0) walkers.push_back(Add("W" + std::to_string(i)));
    }
    Frame();
    Frame();
    for (LateOnly* l : lateOnly)
        EXPECT_EQ(l->lates, 2);

    // After the lists closed up, leaving and coming back find the right entries.
    walkers[1]->SetEnabled(false);
    runtime().DestroyImmediate(&walkers[2]->entity());
    lateOnly[0]->SetEnabled(false);
    journal.clear();
    Frame();
    EXPECT_EQ(journal, (Journal{"W0.Fixed", "W0.Update", "W0.Late"}));
    EXPECT_EQ(lateOnly[0]->lates, 2);
    EXPECT_EQ(lateOnly[1]->lates, 3);

    walkers[1]->SetEnabled(true);
    lateOnly[0]->SetEnabled(true);
    journal.clear();
    Frame();
    EXPECT_EQ(journal, (Journal{"W0.Fixed", "W50.Fixed", "W0.Update", "W50.Update", "W0.Late", "W50.Late"}));
    EXPECT_EQ(lateOnly[0]->lates, 3) << "a type keeps its LateUpdate when it comes back";
}

TEST_F(FrameWalkTest, ALongWalkSkipsWhatLeavesAheadOfItAndKeepsItsOrder) {
    // Long enough for the walk to fetch ahead of itself. During the walk one component destroys the
    // ones right after it (those the walk has already asked for), disables one near the end and adds
    // one: the others are each called once, in order, and the new one waits for its Start.
    constexpr int kCount = 5000;
    std::vector<Walker*> walkers;
    for (int i = 0; i < kCount; ++i)
        walkers.push_back(Add(std::to_string(i)));
    Frame();
    bool once = true;
    walkers[100]->onUpdate = [&] {
        if (!std::exchange(once, false)) return;
        for (int i = 101; i < 170; ++i)
            runtime().DestroyImmediate(&walkers[i]->entity());
        walkers[kCount - 3]->SetEnabled(false);
        Add("new");
    };
    journal.clear();
    Frame();
    Journal updates;
    for (const std::string& line : journal)
        if (line.ends_with(".Update")) updates.push_back(line);
    Journal expected;
    for (int i = 0; i < kCount; ++i)
        if ((i <= 100 || i >= 170) && i != kCount - 3) expected.push_back(std::to_string(i) + ".Update");
    EXPECT_EQ(updates, expected);

    journal.clear();
    Frame();
    const auto start = std::find(journal.begin(), journal.end(), "new.Start");
    const auto update = std::find(journal.begin(), journal.end(), "new.Update");
    EXPECT_TRUE(start < update && update != journal.end()) << "the new one starts in the next frame";
}

TEST_F(RuntimeTest, PauseReachesLiveComponentsInLiveOrderAfterMostOfThemLeft) {
    // Most components leave (as when a scene unloads), so the live list closes up; leaving again and
    // coming back afterwards must find the right places.
    std::vector<std::string> journal;
    Pauser::journal = &journal;
    std::vector<Pauser*> pausers;
    for (int i = 0; i < 200; ++i) {
        pausers.push_back(Entity::Create("P")->AddComponent<Pauser>());
        pausers.back()->label = std::to_string(i);
    }
    for (int i = 0; i < 200; ++i)
        if (i % 10 != 0) {
            if (i % 3 == 0)
                runtime().DestroyImmediate(&pausers[i]->entity());
            else
                pausers[i]->SetEnabled(false);
        }
    pausers[50]->SetEnabled(false);
    pausers[7]->SetEnabled(true);
    pausers[20]->SetEnabled(false);
    pausers[20]->SetEnabled(true);
    runtime().SetPaused(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"0",   "10",  "30",  "40",  "60",  "70",  "80",
                                                 "90",  "100", "110", "120", "130", "140", "150",
                                                 "160", "170", "180", "190", "7",   "20"}));
    Pauser::journal = nullptr;
}

} // namespace
