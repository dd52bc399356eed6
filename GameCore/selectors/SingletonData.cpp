/*
 * Provides the non-template part of the singleton lookup: the name its resource path is built
 * from, and the error for a failed load.
 */
#include "GameCore/selectors/SingletonData.h"

#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/RuntimeSystem.h"

#include <set>

namespace GameCore {

namespace {

// Per runtime, so that every run (and every test) reports its own missing assets.
class MissingSingletonReports final : public Engine::RuntimeSystem {
public:
    // The second member of emplace's result is true only for a newly inserted path, so a repeat
    // returns false.
    bool FirstReport(std::string_view path) { return reported_.emplace(path).second; }

private:
    std::set<std::string, std::less<>> reported_;
};

} // namespace

std::string detail::ShortRegisteredName(const Engine::TypeInfo* info) {
    if (!info) return {};
    const std::string& name = info->name;
    const size_t dot = name.rfind('.');
    // "GameCore.DebugLogSettings" gives "DebugLogSettings"; a name without a dot is returned
    // whole.
    return dot == std::string::npos ? name : name.substr(dot + 1);
}

void detail::ReportMissingSingleton(std::string_view path) {
    Engine::Runtime* runtime = Engine::Runtime::TryCurrent();
    // Without a current runtime there is nowhere to remember the path, so each such call logs.
    if (runtime && !runtime->System<MissingSingletonReports>().FirstReport(path)) return;
    Engine::Log::Error("Singleton data asset not found at Resources/" + std::string(path) +
                       ": add it to the content (callers fall back to their defaults)");
}

} // namespace GameCore
