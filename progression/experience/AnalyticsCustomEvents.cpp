/*
 * Sends a level-up event with two integer readings. `OnLevelUp` is exposed as an operation for
 * wiring to call; `ValueOf` supplies each number, or 0 after logging an error, so an unset
 * variable does not hold the event back.
 */
#include "progression/experience/AnalyticsCustomEvents.h"

#include "engine/log/Log.h"
#include "engine/services/Analytics.h"
#include "engine/services/ServiceRegistry.h"

namespace QuestEngine {

namespace {

int64_t ValueOf(const Engine::Ref<GameCore::IntVariable>& variable, const char* field,
                const Engine::Object* context) {
    if (GameCore::IntVariable* found = variable.get()) return found->value();
    Engine::Log::Error(std::string("AnalyticsCustomEvents: ") + field + " is not set; it is reported as 0.",
                       context);
    return 0;
}

} // namespace

void AnalyticsCustomEvents::OnLevelUp() {
    // The variables are read at the moment of the call, so wiring that updates them must run first
    // for the event to carry the new values.
    Engine::Services::Analytics().ReportEvent("On Level Up",
                                              {{"Player Level", ValueOf(_playerLevel, "_playerLevel", this)},
                                               {"Task Count", ValueOf(_taskCount, "_taskCount", this)}});
}

void AnalyticsCustomEvents::Describe(Engine::TypeBuilder<AnalyticsCustomEvents>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, _playerLevel);
    ENGINE_FIELD(t, _taskCount);
    t.Operation("OnLevelUp", &AnalyticsCustomEvents::OnLevelUp);
}

} // namespace QuestEngine
