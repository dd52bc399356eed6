#pragma once

#include "engine/services/Analytics.h"

#include <string>

namespace Engine {

/// The analytics service of a desktop run: every event is appended as one JSON line
/// {"time": "<local time, ISO 8601>", "event": name, "values": {...}} to
/// "<data folder>/analytics.jsonl" and flushed; with no data folder, events are only counted.
/// A file that cannot be written is logged once and the events are dropped.
class JsonLinesAnalytics final : public Analytics {
public:
    /// `dataDirectory` empty: keep nothing on disk.
    explicit JsonLinesAnalytics(std::string dataDirectory);

    void ReportEvent(const std::string& name, const std::map<std::string, AnalyticsValue>& values) override;

    /// Events reported so far.
    [[nodiscard]] size_t eventCount() const { return events_; }
    /// The file the events go to; empty when there is none.
    [[nodiscard]] const std::string& path() const { return path_; }

private:
    std::string path_;
    size_t events_ = 0;
    bool failed_ = false;
};

} // namespace Engine
