/*
 * Builds stats in code, so that tests need no authored assets. MakeLevelledStat fills one table of
 * maxima and one of prices and links both to a new StatType. StatFixture offers this for its own
 * runtime and can write a stat's events as text into one list, in the order they are raised, which
 * tests compare with the expected lines.
 */
#pragma once

#include "GameCore/references/FloatRuntimeSet.h"
#include "GameCore/references/IntRuntimeSet.h"
#include "RuntimeFixture.h"
#include "progression/stats/StatType.h"

#include <string>
#include <vector>

using Strings = std::vector<std::string>;

namespace StatTesting {

/// A stat made in code: maxima 100, 110, ... and prices 10, 20, ... for levels 1..`levels`.
inline QuestEngine::StatType* MakeLevelledStat(Engine::Runtime& runtime, const std::string& name,
                                               int levels = 10) {
    auto* maxima = runtime.CreateAsset<GameCore::FloatRuntimeSet>(name + "Maxima");
    auto* prices = runtime.CreateAsset<GameCore::IntRuntimeSet>(name + "Prices");
    std::vector<float> maxValues;
    std::vector<int> priceValues;
    // Index i belongs to level i + 1: level 1 gets 100 and 10, level 3 gets 120 and 30.
    for (int i = 0; i < levels; ++i) {
        maxValues.push_back(100.0f + 10.0f * static_cast<float>(i));
        priceValues.push_back(10 * (i + 1));
    }
    maxima->CopyFrom(maxValues);
    prices->CopyFrom(priceValues);
    auto* stat = runtime.CreateAsset<QuestEngine::StatType>(name);
    stat->_maxValuesByLevel = maxima;
    stat->_pricesByLevel = prices;
    return stat;
}

/// A fixture with stats made in code (see MakeLevelledStat).
class StatFixture : public Engine::Testing::RuntimeFixture {
protected:
    QuestEngine::StatType* MakeStat(const std::string& name, int levels = 10) {
        return MakeLevelledStat(runtime(), name, levels);
    }

    /// Records the stat's events as lines ("empty", "value 45", "percentage 0.45", "max 110", "upgraded").
    void Record(QuestEngine::StatType* stat) {
        // The listeners are not removed here, so recording the same stat twice doubles its lines.
        stat->_onStatIsEmpty.AddListener([this] { events.push_back("empty"); });
        stat->_onValueChanged.AddListener(
            [this](float v) { events.push_back(Engine::Format("value {0}", v)); });
        stat->_onPercentageChanged.AddListener(
            [this](float v) { events.push_back(Engine::Format("percentage {0}", v)); });
        stat->_onUpgradeMaxValue.AddListener(
            [this](float v) { events.push_back(Engine::Format("max {0}", v)); });
        stat->_onUpgraded.AddListener([this, stat](QuestEngine::StatType* s) {
            events.push_back(s == stat ? "upgraded" : "upgraded other");
        });
    }

    // Shared by all recorded stats and by listeners that derived fixtures add; a test that loops
    // over cases has to clear it itself.
    std::vector<std::string> events;
};

} // namespace StatTesting
