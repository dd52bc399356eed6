#pragma once

#include "missions/flow/AMissionController.h"

namespace MissionTests {

// A test-only controller: qualifies while `qualifies` is set and always runs its first mission.
class FirstMissionController : public QuestEngine::AMissionController {
public:
    [[nodiscard]] QuestEngine::IMission* Current() const override {
        return _missions.empty() ? nullptr : _missions.front().get();
    }
    [[nodiscard]] bool CheckRequriments() override {
        ++asked;
        return qualifies;
    }
    void ChooseMission() override {
        _current = Current();
        AMissionController::ChooseMission();
    }

    bool qualifies = true;
    int asked = 0;

    static void Describe(Engine::TypeBuilder<FirstMissionController>& t) {
        t.Base<QuestEngine::AMissionController>();
        t.Field("qualifies", &FirstMissionController::qualifies);
    }
};

} // namespace MissionTests
