#pragma once

#include "GameCore/tools/GameTrace.h"

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace App {

/// Watches a run through the game's trace hooks: counts the missions completed by their controller's
/// kind and the task rewards handed out, and, given a file, writes one JSON line per event raise,
/// listener call, variable write and task or mission state change. It installs itself on construction
/// and removes itself on destruction.
class RunRecorder final : public GameCore::ITraceSink {
public:
    /// `trace`: the file the JSON lines go to, or null for counting only (not owned).
    explicit RunRecorder(std::FILE* trace);
    ~RunRecorder() override;
    RunRecorder(const RunRecorder&) = delete;
    RunRecorder& operator=(const RunRecorder&) = delete;

    /// Missions completed in this run, by kind ("story", "need", "side", "exploration", ...).
    [[nodiscard]] const std::map<std::string, int>& missionsByKind() const { return missionsByKind_; }
    [[nodiscard]] int missionsDone() const;
    /// Amounts of the task rewards handed out, by reward name.
    [[nodiscard]] const std::map<std::string, int>& rewards() const { return rewards_; }
    /// Writes no more trace lines (before the file is closed); counting goes on.
    void StopTrace() { trace_ = nullptr; }
    /// Whether writing the trace failed (disk full, ...).
    [[nodiscard]] bool traceFailed() const { return traceFailed_; }

    void EventRaised(const Engine::Object& event, std::string_view payload) override;
    void ListenerCalled(const Engine::Object& event, const Engine::Object& listener) override;
    void VariableWritten(const Engine::Object& variable, std::string_view value) override;
    void StateChanged(const Engine::Object& owner, std::string_view state) override;

private:
    void Write(std::string line);

    std::FILE* trace_;
    GameCore::ITraceSink* previous_;
    std::map<std::string, int> missionsByKind_;
    std::map<std::string, int> rewards_;
    std::set<int> runningMissions_; // instance ids of missions started and not yet complete
    bool traceFailed_ = false;
};

/// Logic time per frame, milliseconds.
struct FrameTimes {
    std::vector<double> milliseconds;

    [[nodiscard]] double Mean() const;
    /// The 99th percentile (nearest rank).
    [[nodiscard]] double Percentile99() const;
    [[nodiscard]] double Max() const;
};

} // namespace App
