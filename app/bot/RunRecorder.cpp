/*
 * Turns trace callbacks into tallies and, given a file, into lines of JSON. The callbacks start
 * from Header, add their own fields and pass the dumped text to Write, which gives up after the
 * first short write. StateChanged updates the counters before it looks at the file, so counting
 * works without one. FrameTimes stands apart: it derives mean, 99th percentile and maximum from a
 * list of durations and answers 0 when the list is empty.
 */
#include "app/bot/RunRecorder.h"

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Time.h"
#include "missions/flow/AMission.h"
#include "missions/flow/AMissionController.h"
#include "missions/flow/AMonoTask.h"
#include "missions/rewards/RewardCount.h"
#include "missions/rewards/RewardType.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <numeric>

namespace App {

namespace {

/// A readable name of an object: an entity path for components ("Missions/Story/1_Find"), the asset
/// name otherwise.
std::string NameOf(const Engine::Object& object) {
    if (const auto* component = dynamic_cast<const Engine::Component*>(&object)) {
        std::string path = component->entity().name();
        // Climbs to the root and puts each ancestor in front, so the path reads from the root
        // down.
        for (const Engine::Entity* up = component->entity().parent(); up; up = up->parent())
            path = up->name() + "/" + path;
        return path;
    }
    return object.name();
}

/// The kind of mission a controller runs, from its type.
std::string KindOfController(const QuestEngine::AMissionController* controller) {
    if (!controller) return "other";
    const std::string type(controller->shortTypeName());
    // The first part found wins, so the order of the pairs settles a name that holds two of them.
    // "Expore" needs its own pair because "Explor" does not occur in it. A type that matches
    // nothing becomes its own kind.
    for (auto [part, kind] :
         {std::pair{"Story", "story"}, std::pair{"Need", "need"}, std::pair{"Side", "side"},
          std::pair{"Expore", "exploration"}, std::pair{"Explor", "exploration"}})
        if (type.find(part) != std::string::npos) return kind;
    return type;
}

nlohmann::ordered_json Header(const char* kind) {
    // Game time to a tenth of a millisecond, which prints short.
    const double time = std::round(Engine::Time::timeAsDouble() * 1e4) / 1e4;
    // The ordered JSON type keeps insertion order, so a line starts with frame, time and kind and
    // the caller's fields follow.
    return {{"frame", Engine::Time::frameCount()}, {"time", time}, {"kind", kind}};
}

} // namespace

// What SetSink returns is kept and put back by the destructor, so recorders whose lives overlap
// must end in the reverse order of their construction.
RunRecorder::RunRecorder(std::FILE* trace) : trace_(trace), previous_(GameCore::GameTrace::SetSink(this)) {}

RunRecorder::~RunRecorder() {
    GameCore::GameTrace::SetSink(previous_);
}

int RunRecorder::missionsDone() const {
    int done = 0;
    for (const auto& [kind, count] : missionsByKind_)
        done += count;
    return done;
}

void RunRecorder::Write(std::string line) {
    if (!trace_ || traceFailed_) return;
    line += '\n';
    // With an element size of 1 the result counts bytes, so a partly written line shows as a
    // failure too.
    if (std::fwrite(line.data(), 1, line.size(), trace_) != line.size()) traceFailed_ = true;
}

void RunRecorder::EventRaised(const Engine::Object& event, std::string_view payload) {
    if (!trace_) return;
    nlohmann::ordered_json line = Header("raise");
    line["event"] = event.name();
    line["type"] = event.shortTypeName();
    // An empty payload leaves the field out, whereas VariableWritten stores an empty value as it
    // is.
    if (!payload.empty()) line["payload"] = payload;
    // Indent -1 keeps the object on one line. The replace handler swaps invalid UTF-8 for a
    // replacement character, where the default handler would throw out of the callback.
    Write(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void RunRecorder::ListenerCalled(const Engine::Object& event, const Engine::Object& listener) {
    if (!trace_) return;
    nlohmann::ordered_json line = Header("listener");
    line["event"] = event.name();
    line["listener"] = NameOf(listener);
    line["type"] = listener.shortTypeName();
    Write(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void RunRecorder::VariableWritten(const Engine::Object& variable, std::string_view value) {
    if (!trace_) return;
    nlohmann::ordered_json line = Header("write");
    line["variable"] = variable.name();
    line["type"] = variable.shortTypeName();
    line["value"] = value;
    Write(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void RunRecorder::StateChanged(const Engine::Object& owner, std::string_view state) {
    const auto* mission = dynamic_cast<const QuestEngine::AMission*>(&owner);
    if (mission) {
        // A mission counts once per start, also where its completion is told twice.
        if (state == "started") runningMissions_.insert(owner.instanceId());
        // erase returns 1 just for an id still in the set: started, complete, complete counts 1,
        // and a complete without a start counts 0.
        if (state == "complete" && runningMissions_.erase(owner.instanceId()) == 1)
            ++missionsByKind_[KindOfController(
                mission->entity().GetComponentInParent<QuestEngine::AMissionController>(true))];
    } else if (const auto* task = dynamic_cast<const QuestEngine::AMonoTask*>(&owner);
               task && state == "complete") {
        // Amounts add up under the reward's name: counts of 5 and 3 for one name give 8. Empty
        // reward slots are passed over.
        for (const auto& reward : task->_rewards)
            if (reward && reward->_reward) rewards_[reward->_reward->name()] += reward->_count;
    }
    if (!trace_) return;
    nlohmann::ordered_json line = Header(mission ? "mission" : "task");
    line["name"] = NameOf(owner);
    line["type"] = owner.shortTypeName();
    line["state"] = state;
    Write(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

double FrameTimes::Mean() const {
    if (milliseconds.empty()) return 0;
    return std::accumulate(milliseconds.begin(), milliseconds.end(), 0.0) /
           static_cast<double>(milliseconds.size());
}

double FrameTimes::Percentile99() const {
    if (milliseconds.empty()) return 0;
    // nth_element reorders its input, so it works on a copy and the recorded frame order stays.
    std::vector<double> sorted = milliseconds;
    // Nearest rank, counted from 1: 150 samples give ceil(148.5) = 149, so index 148; a single
    // sample gives rank 1 and index 0.
    const size_t rank = static_cast<size_t>(std::ceil(0.99 * static_cast<double>(sorted.size())));
    const size_t index = std::clamp<size_t>(rank, 1, sorted.size()) - 1;
    // Puts in place just the element that a full sort would have at this index, which is enough
    // here and cheaper than sorting.
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(index), sorted.end());
    return sorted[index];
}

double FrameTimes::Max() const {
    return milliseconds.empty() ? 0 : *std::max_element(milliseconds.begin(), milliseconds.end());
}

} // namespace App
