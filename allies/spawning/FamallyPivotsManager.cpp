/*
 * Seats tamed partners on the ship pivots and later sets them down at the coast pivots. Load
 * records each seated partner and its agent, and Unload works from those two lists, not from the
 * tamed set, so a change of the set in between does not affect who is put ashore.
 */
#include "allies/spawning/FamallyPivotsManager.h"

#include "GameCore/tools/Tools.h"
#include "engine/core/Entity.h"
#include "engine/log/Log.h"

#include <algorithm>

namespace QuestEngine {

namespace {

void Seat(Engine::Transform& partner, Engine::Transform& pivot) {
    partner.SetParent(&pivot, false);
    partner.SetLocalPosition(Engine::Vector3::zero());
    partner.SetLocalRotation(Engine::Quaternion::identity());
}

} // namespace

void FamallyPivotsManager::Load() {
    GameCore::TransformRuntimeSet* tamed = _tamed.get();
    if (!tamed) {
        Engine::Log::Error("FamallyPivotsManager on " + name() + ": no _tamed set; nobody is seated.", this);
        return;
    }
    const std::vector<Engine::Transform*> partners = tamed->ToArray();
    // Partner i takes pivot i: with 5 partners and 3 pivots the last two stay where they are.
    for (size_t i = 0; i < _shipPivots.size() && i < partners.size(); ++i) {
        Engine::Transform* partner = partners[i];
        Engine::Transform* pivot = _shipPivots[i].get();
        if (!partner || !pivot) continue;
        if (std::find(seated_.begin(), seated_.end(), Engine::Ref<Engine::Transform>(partner)) !=
            seated_.end())
            continue;
        Seat(*partner, *pivot);
        Engine::NpcAgent* agent = partner->GetComponent<Engine::NpcAgent>();
        if (agent) agent->SetEnabled(false);
        seated_.emplace_back(partner);
        // Added even when the agent is null, so that an index means the same partner in both
        // lists.
        _loaded.emplace_back(agent);
    }
}

void FamallyPivotsManager::Unload() {
    for (size_t i = 0; i < seated_.size(); ++i) {
        Engine::Transform* partner = seated_[i].get();
        if (!partner) continue;
        // Partners beyond the last pivot share it: 4 partners on 2 pivots get 0, 1, 1 and 1.
        Engine::Transform* pivot =
            _coastPivots.empty() ? nullptr : _coastPivots[std::min(i, _coastPivots.size() - 1)].get();
        if (pivot) Seat(*partner, *pivot);
        if (Engine::NpcAgent* agent = i < _loaded.size() ? _loaded[i].get() : nullptr)
            agent->SetEnabled(true);
        // Detached last, keeping the world pose just taken from the pivot. Without a pivot the
        // partner is let go where it stands.
        partner->SetParent(nullptr, true);
    }
    seated_.clear();
    _loaded.clear();
}

void FamallyPivotsManager::SetCoastPivotsHolder(Engine::Transform* holder) {
    // Cleared before the null test, so a null holder leaves no coast pivots.
    _coastPivots.clear();
    if (!holder) return;
    for (Engine::Transform* pivot : GameCore::Tools::GetChilds(*holder))
        _coastPivots.emplace_back(pivot);
}

void FamallyPivotsManager::Describe(Engine::TypeBuilder<FamallyPivotsManager>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, _tamed);
    ENGINE_FIELD(t, _shipPivots);
    ENGINE_FIELD(t, _coastPivots);
    t.Operation("Load", &FamallyPivotsManager::Load);
    t.Operation("Unload", &FamallyPivotsManager::Unload);
    t.Property("CoastPivotsHolder", &FamallyPivotsManager::SetCoastPivotsHolder);
}

} // namespace QuestEngine
