#pragma once

#include "GameCore/references/RandomStack.h"
#include "GameCore/references/TransformRuntimeSet.h"
#include "GameCore/variables/TransformVariable.h"
#include "allies/roster/AllyInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"

#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

class IAlly;

namespace QuestEngine {

/// Brings the family back and fills the world with animals to tame.
///
/// Lifecycle: when created it loads the roster; on its first frame it spawns one partner per partner
/// record at home points, child i next to partner i while both exist (the remaining children follow the
/// player), then one wild ally at a world point per free partner slot (the partner limit minus the
/// partner records); when destroyed it saves the roster. Afterwards only deaths spawn: every dead
/// partner or wild ally is replaced by one new wild ally.
///
/// Every initialisation draws a further point: an ally is instantiated at one drawn point and then moved
/// to the next one. Points come from bag draws over the authored lists (every point once per cycle,
/// never the same twice in a row).
class AllySpawner : public Engine::Component {
public:
    /// A partner or wild ally died: it leaves the tamed set (lowering the partner counter) or the free
    /// set, and one wild ally replaces it. Each ally's death counts once, however many of its death
    /// signals (the agent's death, the end of its death animation) arrive.
    void OnDeathAlly(Engine::Transform* ally);
    /// `OnDeathAlly` with the entity's transform.
    void OnDeathAlly(Engine::Entity* ally);
    /// A child died: the child counter drops by one, once per child. Children are not replaced.
    void OnDeathChild(Engine::Transform* child);
    /// `OnDeathChild` with the entity's transform.
    void OnDeathChild(Engine::Entity* child);

    /// Moves `position` to the nearest navigation-mesh point within `distance` on `areaMask`, or leaves
    /// it where it is when there is none.
    static void CorrectPositionByNavMesh(Engine::Vector3& position, float distance, int areaMask);

    /// The player's transform; null without one.
    [[nodiscard]] Engine::Transform* PlayerTransform();
    /// The next home point's position (each read draws a point); the spawner's own position without
    /// home points.
    [[nodiscard]] Engine::Vector3 homePosition();
    /// The next world point's position, the same way.
    [[nodiscard]] Engine::Vector3 worldPosition();

    /// Spawns the recorded partners and children (run on the first frame).
    void SpawnAlliesInHome();
    /// Spawns a wild ally per free partner slot (run on the first frame).
    void SpawnAlliesInWorld();
    /// One wild ally at a world point, named "Ally_Free{0}" and put in the free set.
    void SpawnFreeAlly();

    Engine::Ref<AllyInfo> _info;
    Engine::Ref<Engine::Entity> _allyTemplate;  ///< partners and wild allies; must carry an IAlly
    Engine::Ref<Engine::Entity> _childTemplate; ///< children; carries an IAlly
    Engine::Ref<GameCore::TransformVariable> _playerTransform;
    Engine::Ref<GameCore::TransformRuntimeSet> _freeAlies;
    Engine::Ref<GameCore::TransformRuntimeSet> _tamedAlies;
    std::vector<Engine::Ref<Engine::Transform>> _homePoints;
    int _currentPartnerIndex = 0;
    int _currentChildIndex = 0;
    std::unique_ptr<GameCore::RandomStack<Engine::Ref<Engine::Transform>>> _homePoitsStack;
    std::vector<Engine::Ref<Engine::Transform>> _worldPoints;
    std::unique_ptr<GameCore::RandomStack<Engine::Ref<Engine::Transform>>> _worldPoitsStack;
    Engine::Ref<Engine::Transform> _currentChildparent;

    static void Describe(Engine::TypeBuilder<AllySpawner>& t);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void SpawnChildWithParent(Engine::Transform& parnet);
    void InitTamedAlly(IAlly& ally);
    void InitChildAlly(IAlly& ally);
    void InitFreeAlly(IAlly& ally);
    void InitAlly(IAlly& ally, const Engine::Vector3& startPosition, Engine::Transform* parent);
    /// The next point of `points` through its bag (made on first use); the spawner's position when the
    /// list is empty or the drawn point is gone.
    Engine::Vector3 Draw(std::vector<Engine::Ref<Engine::Transform>>& points,
                         std::unique_ptr<GameCore::RandomStack<Engine::Ref<Engine::Transform>>>& stack,
                         const char* listName);
    /// True the first time `transform`'s death is reported.
    bool FirstDeath(const Engine::Transform& transform);

    // Instance ids (never reused) of the allies and children whose death was handled.
    std::unordered_set<int32_t> dead_;
};

} // namespace QuestEngine
