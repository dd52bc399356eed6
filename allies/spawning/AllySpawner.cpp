/*
 * Turns the roster's counts into animals in the scene and updates the tamed set, the free set and
 * the counters when they die. Spawning follows one pattern: instantiate a template, fetch its
 * IAlly, then let an Init method prepare it through InitAlly, which places it and tames it only if
 * given someone to follow. The current indices and _currentChildparent carry state from the spawn
 * loops to those Init methods, so they must be set before the call. Deaths pass through FirstDeath
 * before they touch the sets or the roster.
 */
#include "allies/spawning/AllySpawner.h"

#include "allies/roster/IAlly.h"
#include "allies/taming/NavMeshPlacement.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/runtime/Runtime.h"
#include "engine/text/Format.h"

#include <optional>

namespace QuestEngine {

void AllySpawner::Awake() {
    // The spawning in Start reads the partner and child counts, so the roster has to be loaded by
    // then.
    if (AllyInfo* info = _info.get())
        info->Load();
    else
        Engine::Log::Error("AllySpawner on " + name() + ": no _info; the family cannot be spawned.", this);
}

void AllySpawner::Start() {
    SpawnAlliesInHome();
    SpawnAlliesInWorld();
}

void AllySpawner::OnDestroy() {
    if (AllyInfo* info = _info.get()) info->Save();
}

Engine::Transform* AllySpawner::PlayerTransform() {
    GameCore::TransformVariable* player = _playerTransform.get();
    return player ? player->value() : nullptr;
}

Engine::Vector3 AllySpawner::homePosition() {
    return Draw(_homePoints, _homePoitsStack, "_homePoints");
}

Engine::Vector3 AllySpawner::worldPosition() {
    return Draw(_worldPoints, _worldPoitsStack, "_worldPoints");
}

Engine::Vector3
AllySpawner::Draw(std::vector<Engine::Ref<Engine::Transform>>& points,
                  std::unique_ptr<GameCore::RandomStack<Engine::Ref<Engine::Transform>>>& stack,
                  const char* listName) {
    if (points.empty()) {
        Engine::Log::Error(std::string("AllySpawner on ") + name() + ": " + listName +
                               " is empty; the ally is placed at the spawner.",
                           this);
        return transform().position();
    }
    if (!stack) stack = std::make_unique<GameCore::RandomStack<Engine::Ref<Engine::Transform>>>(points);
    // An empty draw and a point whose transform no longer exists both end in the fallback below.
    const std::optional<Engine::Ref<Engine::Transform>> drawn = stack->Get();
    if (Engine::Transform* point = drawn ? drawn->get() : nullptr) return point->position();
    Engine::Log::Error(std::string("AllySpawner on ") + name() + ": a point of " + listName +
                           " is missing; the ally is placed at the spawner.",
                       this);
    return transform().position();
}

void AllySpawner::CorrectPositionByNavMesh(Engine::Vector3& position, float distance, int areaMask) {
    // The namespace is needed: the bare name would find this member function and call it without
    // end.
    QuestEngine::CorrectPositionByNavMesh(position, distance, areaMask);
}

void AllySpawner::SpawnAlliesInHome() {
    Engine::Entity* allyTemplate = _allyTemplate.get();
    // Tested once for the whole family: without an IAlly on the partner template the children are
    // not spawned either.
    if (!allyTemplate || !allyTemplate->GetComponent<IAlly>()) {
        Engine::Log::Error(Engine::Format("Can`t find IAlly on {0}", allyTemplate), allyTemplate);
        return;
    }
    AllyInfo* info = _info.get();
    if (!info) return; // logged when created
    _currentChildIndex = 0;
    // With 3 partners and 5 children, children 0 to 2 go with partners 0 to 2 and children 3 and 4
    // follow the player; with 4 partners and 2 children, the last two partners have none.
    for (_currentPartnerIndex = 0; _currentPartnerIndex < info->AllyCount(); ++_currentPartnerIndex) {
        Engine::Entity* instance =
            Engine::Instantiate(*allyTemplate, homePosition(), Engine::Quaternion::identity());
        IAlly* ally = instance ? instance->GetComponent<IAlly>() : nullptr;
        // A partner skipped here uses up no child, because the child index moves on only after
        // SpawnChildWithParent; that child goes to a later partner or to the player.
        if (!ally) continue;
        InitTamedAlly(*ally);
        instance->SetName(Engine::Format("Ally_Tamed{0}", instance->instanceId()));
        if (_currentPartnerIndex < info->ChildCount()) {
            SpawnChildWithParent(instance->transform());
            ++_currentChildIndex;
        }
        if (GameCore::TransformRuntimeSet* tamed = _tamedAlies.get()) tamed->Add(&instance->transform());
    }
    if (_currentChildIndex >= info->ChildCount()) return;
    Engine::Transform* player = PlayerTransform();
    if (!player) {
        Engine::Log::Error(Engine::Format("AllySpawner on {0}: no player transform; {1} children without a "
                                          "partner are not spawned.",
                                          name(), info->ChildCount() - _currentChildIndex),
                           this);
        return;
    }
    for (; _currentChildIndex < info->ChildCount(); ++_currentChildIndex)
        SpawnChildWithParent(*player);
}

void AllySpawner::SpawnChildWithParent(Engine::Transform& parnet) {
    // InitChildAlly reads this as the one to follow, so it is set before the child is made.
    _currentChildparent = &parnet;
    Engine::Entity* childTemplate = _childTemplate.get();
    if (!childTemplate) {
        Engine::Log::Error("AllySpawner on " + name() + ": no _childTemplate; the child is not spawned.",
                           this);
        return;
    }
    // Only the place where the child is created: a parent at the origin with forward (0, 0, 1)
    // gives (0, 0, 5), shifted to the mesh if a point lies within 10 units. InitChildAlly then
    // moves the child to a home point.
    Engine::Vector3 p = parnet.position() + parnet.forward() * 5.0f;
    CorrectPositionByNavMesh(p, 10, 1);
    Engine::Entity* instance = Engine::Instantiate(*childTemplate, p, Engine::Quaternion::identity());
    IAlly* ally = instance ? instance->GetComponent<IAlly>() : nullptr;
    if (!ally) return;
    InitChildAlly(*ally);
    instance->SetName(Engine::Format("Ally_Child of {0}", parnet.entity().instanceId()));
}

void AllySpawner::SpawnAlliesInWorld() {
    const AllyInfo* info = _info.get();
    if (!info) return; // logged when created
    // A limit of 8 with 3 recorded partners gives 5 wild allies. With the limit reached or passed
    // the result is zero or negative and the loop does not run.
    const int free = info->MaxCountAllies() - info->AllyCount();
    for (int i = 0; i < free; ++i)
        SpawnFreeAlly();
}

void AllySpawner::SpawnFreeAlly() {
    Engine::Entity* allyTemplate = _allyTemplate.get();
    if (!allyTemplate) {
        Engine::Log::Error("AllySpawner on " + name() + ": no _allyTemplate; no wild ally is spawned.", this);
        return;
    }
    Engine::Entity* instance =
        Engine::Instantiate(*allyTemplate, worldPosition(), Engine::Quaternion::identity());
    IAlly* ally = instance ? instance->GetComponent<IAlly>() : nullptr;
    if (!ally) return;
    InitFreeAlly(*ally);
    instance->SetName(Engine::Format("Ally_Free{0}", instance->instanceId()));
    if (GameCore::TransformRuntimeSet* free = _freeAlies.get()) free->Add(&instance->transform());
}

void AllySpawner::InitTamedAlly(IAlly& ally) {
    const AllyInfo* info = _info.get();
    ally.SetName(info ? info->GetPartnerNameByIndex(_currentPartnerIndex) : std::string(), false);
    // Without a player the partner is still placed, but InitAlly does not tame it.
    InitAlly(ally, homePosition(), PlayerTransform());
}

void AllySpawner::InitChildAlly(IAlly& ally) {
    const AllyInfo* info = _info.get();
    ally.SetName(info ? info->GetChildNameByIndex(_currentChildIndex) : std::string(), true);
    InitAlly(ally, homePosition(), _currentChildparent.get());
}

void AllySpawner::InitFreeAlly(IAlly& ally) {
    // The null parent is what keeps the ally wild.
    InitAlly(ally, worldPosition(), nullptr);
}

void AllySpawner::InitAlly(IAlly& ally, const Engine::Vector3& startPosition, Engine::Transform* parent) {
    if (Engine::Transform* at = ally.transform()) {
        at->SetPosition(startPosition);
        // A live navigation agent owns its entity's position: it has to be moved with it.
        if (Engine::NavMeshAgent* agent = at->entity().GetComponent<Engine::NavMeshAgent>();
            agent && agent->isOnNavMesh())
            agent->Warp(startPosition);
    }
    if (parent) ally.Tame(parent);
}

bool AllySpawner::FirstDeath(const Engine::Transform& transform) {
    // insert reports false for an id already present. Ids are not taken out again, so a second
    // signal is ignored for the life of this spawner.
    return dead_.insert(transform.entity().instanceId()).second;
}

void AllySpawner::OnDeathAlly(Engine::Transform* ally) {
    // Tested before anything else, since a second signal for the same ally would otherwise spawn a
    // second replacement.
    if (!ally || !FirstDeath(*ally)) return;
    if (GameCore::TransformRuntimeSet* tamed = _tamedAlies.get(); tamed && tamed->Contains(ally)) {
        tamed->Remove(ally);
        // Only a member of the tamed set lowers the counter; an ally found in neither set is still
        // replaced.
        if (AllyInfo* info = _info.get()) info->RemoveAllyCount();
    }
    if (GameCore::TransformRuntimeSet* free = _freeAlies.get(); free && free->Contains(ally))
        free->Remove(ally);
    SpawnFreeAlly();
}

void AllySpawner::OnDeathAlly(Engine::Entity* ally) {
    OnDeathAlly(ally ? &ally->transform() : nullptr);
}

void AllySpawner::OnDeathChild(Engine::Transform* child) {
    if (!child || !FirstDeath(*child)) return;
    if (AllyInfo* info = _info.get()) info->RemoveChildCount();
}

void AllySpawner::OnDeathChild(Engine::Entity* child) {
    OnDeathChild(child ? &child->transform() : nullptr);
}

void AllySpawner::Describe(Engine::TypeBuilder<AllySpawner>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, _info);
    ENGINE_FIELD(t, _allyTemplate);
    ENGINE_FIELD(t, _childTemplate);
    ENGINE_FIELD(t, _playerTransform);
    ENGINE_FIELD(t, _freeAlies);
    ENGINE_FIELD(t, _tamedAlies);
    ENGINE_FIELD(t, _homePoints);
    ENGINE_FIELD(t, _currentPartnerIndex);
    ENGINE_FIELD(t, _currentChildIndex);
    ENGINE_FIELD(t, _worldPoints);
    ENGINE_FIELD(t, _currentChildparent);
    // Both overloads share one name, and the explicit argument type picks which one is meant.
    t.Operation<Engine::Transform*>("OnDeathAlly", &AllySpawner::OnDeathAlly);
    t.Operation<Engine::Entity*>("OnDeathAlly", &AllySpawner::OnDeathAlly);
    t.Operation<Engine::Transform*>("OnDeathChild", &AllySpawner::OnDeathChild);
    t.Operation<Engine::Entity*>("OnDeathChild", &AllySpawner::OnDeathChild);
}

} // namespace QuestEngine
