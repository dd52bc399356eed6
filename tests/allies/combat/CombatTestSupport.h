/*
 * Builds the entities that the combat tests work with on top of the shared runtime fixture. A
 * victim carries a damage recorder pointing at the fixture's one hit list, so hits on several
 * victims land there in the order they were dealt. Tests compare that list with the expected text
 * to check who was hit, for how much and in what order.
 */
#pragma once

#include "RuntimeFixture.h"
#include "allies/combat/Faction.h"
#include "allies/combat/FactionOwner.h"
#include "damage/IDamagable.h"
#include "engine/core/Entity.h"
#include "engine/core/Transform.h"

#include <string>
#include <vector>

namespace CombatTesting {

/// Records every hit it takes as "<own name> <amount>" into a shared list.
class RecordingDamagable final : public Engine::Component, public DamageSystem::IDamagable {
public:
    void GetDamage(DamageSystem::DamageValues damage) override {
        if (log) log->push_back(name() + " " + std::to_string(damage.Amount));
        last = damage;
    }
    // May stay null: a hit is then kept in `last` alone. The list is borrowed, so it must outlive
    // the component.
    std::vector<std::string>* log = nullptr;
    DamageSystem::DamageValues last;
};

class CombatFixture : public Engine::Testing::RuntimeFixture {
protected:
    Engine::Entity* MakeEntity(const std::string& name, Engine::Vector3 position = Engine::Vector3::zero()) {
        Engine::Entity* entity = Engine::Entity::Create(name);
        entity->transform().SetPosition(position);
        return entity;
    }
    /// An entity that records the hits it takes into `hits`.
    Engine::Entity* MakeVictim(const std::string& name) {
        Engine::Entity* entity = MakeEntity(name);
        entity->AddComponent<RecordingDamagable>()->log = &hits;
        return entity;
    }
    QuestEngine::Faction* MakeFaction(const std::string& name) {
        return runtime().CreateAsset<QuestEngine::Faction>(name);
    }
    static void Join(Engine::Entity& entity, QuestEngine::Faction* faction) {
        entity.AddComponent<QuestEngine::FactionOwner>()->_faction = faction;
    }

    std::vector<std::string> hits;
};

} // namespace CombatTesting
