/*
 * Turns each reported event into one JSON line and appends it to a file in the data folder. The
 * counter runs regardless, but writing stops for good after the first failure. The file is opened
 * and closed again for each event, so no handle is held between calls.
 */
#include "engine/services/internal/JsonLinesAnalytics.h"

#include "engine/core/Clock.h"
#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace Engine {

JsonLinesAnalytics::JsonLinesAnalytics(std::string dataDirectory) {
    if (!dataDirectory.empty()) path_ = (std::filesystem::path(dataDirectory) / "analytics.jsonl").string();
}

void JsonLinesAnalytics::ReportEvent(const std::string& name,
                                     const std::map<std::string, AnalyticsValue>& values) {
    ++events_;
    if (path_.empty() || failed_) return;
    nlohmann::json line;
    line["time"] = (Runtime::TryCurrent() ? DeviceClock::Now() : SystemClock().Now()).ToString("o");
    line["event"] = name;
    // Starting from an empty object makes an event without values write {} rather than null.
    nlohmann::json& fields = line["values"] = nlohmann::json::object();
    for (const auto& entry : values) {
        // Not a structured binding: clang 14 cannot capture those in a lambda.
        const std::string& key = entry.first;
        std::visit([&](const auto& v) { fields[key] = v; }, entry.second);
    }

    // A failure here is left to show up as a failed open below, which is tested once after the
    // flush.
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ignored);
    std::ofstream file(path_, std::ios::app | std::ios::binary);
    // Invalid UTF-8 in a name or value is replaced rather than failing the whole event.
    file << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    file.flush();
    if (!file) {
        failed_ = true;
        Log::Error("Analytics events cannot be written to " + path_ + "; further events are dropped.");
    }
}

} // namespace Engine
