/*
 * Supplies the fallback controller, which picks the first mission in its list on each call and
 * hands over to the base class.
 */
#include "missions/controllers/ExporeMissonsController.h"

#include "GameCore/tools/DebugStringExtensions.h"
#include "engine/log/Log.h"

namespace QuestEngine {

using namespace GameCore::DebugStringExtensions;

void ExporeMissonsController::ChooseMission() {
    if (_missions.empty() || !_missions.front()) {
        Engine::Log::Error(err("Exploration controller ") + mb(name()) + err(" has no first mission to run"),
                           this);
        return;
    }
    // Set first, so Current() already gives this mission while the base method runs.
    _current = _missions.front().get();
    AMissionController::ChooseMission();
}

void ExporeMissonsController::Describe(Engine::TypeBuilder<ExporeMissonsController>& t) {
    t.Base<AMissionController>();
}

} // namespace QuestEngine
