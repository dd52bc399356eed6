/*
 * Keeps each reported event as its own entry, name and values together, in call order, so a test
 * can read back through events() what the code under test reported.
 */
#pragma once

#include "engine/services/Analytics.h"

#include <vector>

namespace Engine {

/// An analytics service for tests: records every event.
class FakeAnalytics final : public Analytics {
public:
    struct Event {
        std::string name;
        std::map<std::string, AnalyticsValue> values;
    };

    void ReportEvent(const std::string& name, const std::map<std::string, AnalyticsValue>& values) override {
        events_.push_back({name, values});
    }
    [[nodiscard]] const std::vector<Event>& events() const { return events_; }

private:
    std::vector<Event> events_;
};

} // namespace Engine
