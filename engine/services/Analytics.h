#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace Engine {

/// One value of an analytics event.
using AnalyticsValue = std::variant<int64_t, double, bool, std::string>;

/// The analytics service: named custom events with a map of values.
class Analytics {
public:
    virtual ~Analytics() = default;
    /// Sends the event `name` with `values` (keys in order).
    virtual void ReportEvent(const std::string& name,
                             const std::map<std::string, AnalyticsValue>& values) = 0;
};

} // namespace Engine
