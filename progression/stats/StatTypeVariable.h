#pragma once

#include "GameCore/variables/SavableVariable.h"
#include "progression/stats/StatType.h"

namespace QuestEngine {

/// A variable that refers to a stat asset. It is never persisted: a stat keeps its own level.
class StatTypeVariable : public GameCore::SavableVariable<StatType*> {
public:
    using GameCore::SavableVariable<StatType*>::SetValue;
    /// Copies the other variable's stat; a missing variable is logged and ignored.
    void SetValue(StatTypeVariable* other);
    operator StatType*() { return value(); }

    [[nodiscard]] bool IsSavable() const override { return false; }
    // A reference to an asset has nothing to store, so saving and loading do nothing.
    void SaveValue() override {}
    void LoadValue() override {}
    SceneEventStatType& sceneEvent() override { return onValueChanged; }

    SceneEventStatType onValueChanged;

    static void Describe(Engine::TypeBuilder<StatTypeVariable>& t);
};

} // namespace QuestEngine
