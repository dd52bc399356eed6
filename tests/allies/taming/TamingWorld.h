#pragma once

#include "GameCore/references/TransformRuntimeSet.h"
#include "GameCore/variables/IntVariable.h"
#include "GameCore/variables/TransformVariable.h"
#include "allies/roster/AllyInfo.h"
#include "allies/taming/AllyAgent.h"
#include "allies/taming/AllyController.h"
#include "engine/core/Entity.h"
#include "engine/packages/NpcAgent.h"
#include "spawning/SpawningWorld.h"

#include <string>
#include <vector>

namespace TamingTesting {

/// Flat ground of 20 × 20 metres around the origin with its navigation mesh, a player at the origin
/// facing +z, a roster allowing two partners and two children from level 1, the two runtime sets, and
/// an `AllyController` wired to all of them whose offers are recorded in `offers` ("tame", "child").
class TamingWorld : public Brindle::Testing::SpawningWorld {
protected:
    void SetUp() override {
        SpawningWorld::SetUp();
        BuildGround(20);
        player = &MakePlayer();
        level = Int("PlayerLevel", 1);
        roster = runtime().CreateAsset<QuestEngine::AllyInfo>("AllyInfo");
        roster->_playerLevel = level;
        roster->_allyCount = Int("AllyCount", 0);
        roster->_childCount = Int("ChildCount", 0);
        roster->_unlockAllayLevells = {1, 1};
        roster->_unlockChildLevells = {1, 1};
        freeSet = runtime().CreateAsset<GameCore::TransformRuntimeSet>("FreeAllies");
        tamedSet = runtime().CreateAsset<GameCore::TransformRuntimeSet>("TamedAllies");
        auto* playerVariable = runtime().CreateAsset<GameCore::TransformVariable>("PlayerTransform");
        playerVariable->SetValue(player);

        controller = player->entity().AddComponent<QuestEngine::AllyController>();
        controller->_allyInfo = roster;
        controller->_playerTransform = playerVariable;
        controller->_freeAlies = freeSet;
        controller->_tamedAlies = tamedSet;
        controller->_onFindAllyFromTame.AddListener([this] { offers.push_back("tame"); });
        controller->_onFindAllyFromChild.AddListener([this] { offers.push_back("child"); });
    }

    GameCore::IntVariable* Int(const std::string& name, int value) {
        auto* variable = runtime().CreateAsset<GameCore::IntVariable>(name);
        variable->SetValue(value);
        return variable;
    }

    /// A wild animal (an NPC agent with an `AllyAgent`) at `position`, in the free set, initialised.
    QuestEngine::AllyAgent* MakeWild(const std::string& name, Engine::Vector3 position = {3, 0, 3}) {
        Engine::Entity* animal = Engine::Entity::Create(name);
        animal->transform().SetPosition(position);
        animal->AddComponent<Engine::NpcAgent>();
        auto* ally = animal->AddComponent<QuestEngine::AllyAgent>();
        freeSet->Add(&animal->transform());
        Step();
        return ally;
    }

    static Engine::NpcAgent& Agent(QuestEngine::AllyAgent& ally) {
        return *ally.entity().GetComponent<Engine::NpcAgent>();
    }

    Engine::Transform* player = nullptr;
    GameCore::IntVariable* level = nullptr;
    QuestEngine::AllyInfo* roster = nullptr;
    GameCore::TransformRuntimeSet* freeSet = nullptr;
    GameCore::TransformRuntimeSet* tamedSet = nullptr;
    QuestEngine::AllyController* controller = nullptr;
    std::vector<std::string> offers;
};

} // namespace TamingTesting
