#pragma once

#include "GameCore/events/SceneEventVoid.h"
#include "GameCore/variables/IntVariable.h"
#include "engine/core/Asset.h"
#include "engine/events/Delegate.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace QuestEngine {

/// The player's experience and level. Experience fills the current level up to `MaxExpbyLevel()`; a
/// call that fills it raises the level once and keeps the excess, which may exceed the new level's
/// maximum until the next call (which may raise the level again).
///
/// The level and the experience are savable integer variables; the curve is computed on every use.
class ExperienceController : public Engine::Asset {
public:
    /// Adds `count` experience. When the level is full: the level + 1 (a full variable write), then
    /// `_onLevelUp`, then the experience keeps the excess; finally `OnExperianceChanged` gets the
    /// experience ÷ the (possibly new) level's maximum. Without its variables it logs and does nothing.
    void AddExperience(int count);
    /// Adds the variable's value; a missing variable is logged and ignored.
    void AddExperience(GameCore::IntVariable* count);

    /// The experience that fills the current level: 10 at level 1, 12 × level + 10 above. A level
    /// below 1 (or a missing level variable) is not on the curve: it is logged and read as level 1.
    [[nodiscard]] int MaxExpbyLevel();
    /// The level (1 when the level variable is missing).
    [[nodiscard]] int PlayerLevel();
    /// The experience gathered in the current level (0 when its variable is missing).
    [[nodiscard]] int CurrentExperience();
    /// Writes the experience variable; notifies nothing but the variable's own listeners.
    void SetCurrentExperience(int value);

    /// The experience that fills `level` on the curve (level 1 for levels below 1).
    [[nodiscard]] static int MaxExperienceOf(int level);

    Engine::Ref<GameCore::IntVariable> _playerLevel;
    Engine::Ref<GameCore::IntVariable> _missionLevel; ///< not read here
    Engine::Ref<GameCore::IntVariable> _currentExperience;
    GameCore::SceneEventVoid _onLevelUp;
    /// Receives the filled fraction of the level after every `AddExperience`.
    Engine::Delegate<void(float)> OnExperianceChanged;
    bool debug = false;

    static void Describe(Engine::TypeBuilder<ExperienceController>& t);
};

} // namespace QuestEngine
