#pragma once

#include "GameCore/events/SceneEventFloat.h"
#include "GameCore/events/SceneEventVoid.h"
#include "GameCore/references/FloatReference.h"
#include "GameCore/references/FloatRuntimeSet.h"
#include "GameCore/references/IntReference.h"
#include "GameCore/references/IntRuntimeSet.h"
#include "GameCore/variables/IResetable.h"
#include "engine/core/Asset.h"
#include "engine/reflect/TypeBuilder.h"

#include <string>

namespace QuestEngine {

class StatType;

using SceneEventStatType = Engine::SceneEvent<StatType*>;

/// A player stat (health, hunger...): a current value between 0 and the maximum of its level, and a
/// level from 1 to 10 whose maximum and next upgrade price come from the authored per-level tables.
///
/// The level persists under the asset's name + "Level" and is saved at every change; it is read from
/// the store once, lazily, before the first use of the level (and again by `Load()`). A changed level
/// always refills the stat. The current value persists only when `current_value` links a savable
/// float variable.
class StatType : public Engine::Asset, public GameCore::IResetable {
public:
    /// Highest level any stat reaches, whatever its authored maximum.
    static constexpr int kLevelLimit = 10;

    /// The stored value clamped to 0..Max_value().
    [[nodiscard]] float Current_value();
    /// Stores `value` clamped to 0..Max_value(). An unchanged value raises nothing; otherwise raises
    /// `_onStatIsEmpty` (when it is now exactly 0), `_onValueChanged` and `_onPercentageChanged`.
    void SetCurrent_value(float value);
    /// The level, 1..10 (the stored one once loaded).
    [[nodiscard]] int Level();
    /// The maximum value of the current level.
    [[nodiscard]] float Max_value();
    /// Coins for the upgrade from the current level.
    [[nodiscard]] int UpgradePrice();
    /// The stored value ÷ Max_value(); 0 without a positive maximum.
    [[nodiscard]] float Percentage();
    /// Whether the level reached the highest one upgrades reach (see LevelLimit).
    [[nodiscard]] bool FullUpgraded();
    /// The event raised with the new value after every change.
    [[nodiscard]] GameCore::SceneEventFloat& OnValueChanged() { return _onValueChanged; }

    /// Current_value += amount (through the checked write).
    void Increace(float amount);
    void Increace(int amount) { Increace(static_cast<float>(amount)); }
    /// Adds the variable's value; a missing variable is logged and ignored.
    void Increace(GameCore::IntVariable* amount);
    void Increace(GameCore::FloatVariable* amount);
    /// Current_value -= amount (through the checked write).
    void Decreace(float amount);
    void Decreace(int amount) { Decreace(static_cast<float>(amount)); }
    /// Subtracts the variable's value; a missing variable is logged and ignored.
    void Decreace(GameCore::IntVariable* amount);
    void Decreace(GameCore::FloatVariable* amount);
    /// Fills the stat to Max_value().
    void Refresh();
    /// Level + 1 (kept at the highest level, see LevelLimit), with the refill and the save of every
    /// level change; then `_onUpgraded`.
    void Upgrade();

    /// Writes the level under name + "Level".
    void SaveValues();
    /// Reads the level from name + "Level" (kept when absent; clamped to 1..LevelLimit()). Raises nothing.
    void Load();
    /// `Load()`, then raises `_onValueChanged` and `_onPercentageChanged` with the current state.
    void InitializeOnEnableScene();
    /// Back to level 1 (refilled and saved), then full.
    void ResetDefault() override;

    GameCore::FloatReference current_value{100.0f};
    GameCore::IntReference level{1};
    GameCore::IntReference _maxLevel{kLevelLimit};
    Engine::Ref<GameCore::IntRuntimeSet> _pricesByLevel; ///< entry i: price of the upgrade from level i + 1
    Engine::Ref<GameCore::FloatRuntimeSet> _maxValuesByLevel; ///< entry i: maximum at level i + 1
    GameCore::SceneEventVoid _onStatIsEmpty;
    GameCore::SceneEventFloat _onValueChanged;
    GameCore::SceneEventFloat _onPercentageChanged;
    GameCore::SceneEventFloat _onUpgradeMaxValue;
    SceneEventStatType _onUpgraded;
    bool debug = false;

    static void Describe(Engine::TypeBuilder<StatType>& t);

private:
    // The highest level, the one bound of every level write, load and FullUpgraded: the smallest of
    // `_maxLevel`, 10 and the levels both tables cover (at least 1).
    [[nodiscard]] int LevelLimit();
    // Reports, once per asset, tables that do not cover every level up to `_maxLevel` (and `level`).
    void CheckTables(int level);
    void SetLevel(int value);
    void EnsureLoaded();
    [[nodiscard]] std::string LevelKey() const { return name() + "Level"; }
    // Levels that have an entry in both tables, at most 10 (at least 1, so that clamping stays valid).
    [[nodiscard]] int TableLevels() const;
    void DebugLine(const std::string& text) const;

    bool levelLoaded_ = false;
    bool tableFaultReported_ = false;
};

} // namespace QuestEngine
