/*
 * Logs a stat periodically: Start refuses a missing stat, then a routine prints the name, current
 * value and maximum, and waits.
 */
#include "sample/StatProbe.h"

#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/text/Format.h"
#include "progression/stats/StatType.h"

namespace Sample {

using namespace Engine;

void StatProbe::Describe(TypeBuilder<StatProbe>& t) {
    t.Base<Component>();
    ENGINE_FIELD(t, stat);
    ENGINE_FIELD(t, interval);
}

void StatProbe::Start() {
    if (!stat) {
        Log::Warning("StatProbe has no stat to report.", this);
        return;
    }
    StartRoutine(ReportLoop());
}

Routine StatProbe::ReportLoop() {
    // The reference is read again after each wait, so the routine ends once it yields null. The
    // first report comes before any wait.
    while (QuestEngine::StatType* probed = stat.get()) {
        Log::Info(Format("{0} {1:F0}/{2:F0}", probed->name(), probed->Current_value(), probed->Max_value()),
                  this);
        co_await WaitSeconds(interval);
    }
}

} // namespace Sample
