/*
 * Gives the experience tests a controller whose level and experience live in two variables the
 * tests can read and set directly. Setup starts every test at level 1 with nothing gathered.
 */
#pragma once

#include "GameCore/variables/IntVariable.h"
#include "RuntimeFixture.h"
#include "progression/experience/ExperienceController.h"

namespace ExperienceTesting {

/// A runtime with an experience controller over two fresh variables, at the given level and experience.
class ExperienceWorld : public Engine::Testing::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        level = runtime().CreateAsset<GameCore::IntVariable>("PlayerLevel");
        experience = runtime().CreateAsset<GameCore::IntVariable>("CurrentExperience");
        controller = runtime().CreateAsset<QuestEngine::ExperienceController>("Experience");
        controller->_playerLevel = level;
        controller->_currentExperience = experience;
        At(1, 0);
    }

    // Writes the variables past the controller, so no level-up is raised and even states off the
    // curve, such as level -3, can be set.
    void At(int playerLevel, int gathered) {
        level->SetValue(playerLevel);
        experience->SetValue(gathered);
    }

    GameCore::IntVariable* level = nullptr;
    GameCore::IntVariable* experience = nullptr;
    QuestEngine::ExperienceController* controller = nullptr;
};

} // namespace ExperienceTesting
