#pragma once

#include "GameCore/events/SceneEventVoid.h"
#include "GameCore/references/TransformRuntimeSet.h"
#include "GameCore/variables/TransformVariable.h"
#include "allies/roster/AllyInfo.h"
#include "allies/roster/IAlly.h"
#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace QuestEngine {

/// The player's side of taming: detection reports which tameable animal is near, the controller tells
/// the UI what is on offer (a wild animal to tame, or a partner to have a child with), and the UI's
/// controls call `TryMakeTame` / `TryMakeChild`, which ask the roster first.
///
/// The detected animal is held by a weak handle: one destroyed while detected reads as none. When the
/// controller is destroyed it empties both runtime sets.
class AllyController : public Engine::Component {
public:
    /// Offers the entity's ally, if it has one (anything else is ignored).
    void OnAllyDetected(Engine::Entity* ally);
    /// The entity's ally, if any, left detection.
    void OnAllyLosed(Engine::Entity* ally);
    /// Makes `allyAI` the detected animal and raises `_onFindAllyFromChild` for a partner,
    /// `_onFindAllyFromTame` for a wild one.
    void OnAllyDetected(IAlly* allyAI);
    /// A wild animal that was the detected one is offered no more; a partner stays detected.
    void OnAllyLosed(IAlly* allyAI);

    /// Tames the detected wild animal toward the player when the roster allows another partner: it gets
    /// a given name, moves from `_freeAlies` to `_tamedAlies` and is recorded. An animal that is already
    /// tamed is refused without asking the roster.
    void TryMakeTame();
    /// When the roster allows another child: a `child` is born on the navigation mesh 5 metres ahead of
    /// the player, follows the detected animal (its parent), gets a given name and is recorded.
    void TryMakeChild();

    /// The animal on offer, or null.
    [[nodiscard]] IAlly* DetectedAlly() const { return detectedAlly.get(); }

    Engine::Ref<AllyInfo> _allyInfo;
    Engine::Ref<GameCore::TransformVariable> _playerTransform;
    Engine::Ref<Engine::Entity> child; ///< template of a new child; must carry an IAlly
    Engine::Ref<GameCore::TransformRuntimeSet> _freeAlies;
    Engine::Ref<GameCore::TransformRuntimeSet> _tamedAlies;
    GameCore::SceneEventVoid _onFindAllyFromTame;
    GameCore::SceneEventVoid _onFindAllyFromChild;

    static void Describe(Engine::TypeBuilder<AllyController>& t);

protected:
    void OnDestroy() override;

private:
    [[nodiscard]] Engine::Transform* Player() const;

    Engine::Ref<IAlly> detectedAlly;
};

} // namespace QuestEngine
