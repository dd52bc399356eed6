/*
 * Keeps a stat's value and level in range and announces their changes. Value changes made here go
 * through SetCurrent_value, which clamps, stores and raises events; level changes go through
 * SetLevel, which also refills and saves. The first use of the level loads it from the
 * preferences, and maximum and price are then looked up in the tables by that level. Tables that
 * are too short are reported once, and reading goes on with the nearest entry.
 */
#include "progression/stats/StatType.h"

#include "GameCore/tools/DebugStringExtensions.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Runtime.h"
#include "engine/text/Format.h"

#include <algorithm>

namespace QuestEngine {

namespace {

// The table's entry for `level`, clamped into the table: a level the table does not cover is a content
// fault, reported once per asset (see StatType::CheckTables).
template <class TSet>
auto LevelEntry(TSet* table, int level) -> decltype((*table)[0]) {
    // A missing or empty table yields zero. Past this check Count() is at least 1, which the clamp
    // below needs for valid bounds.
    if (!table || table->IsEmpty()) return {};
    // Levels count from 1, entries from 0: with 5 entries, level 7 reads entry 4 and level 0 reads
    // entry 0.
    return (*table)[std::clamp(level, 1, table->Count()) - 1];
}

} // namespace

float StatType::Current_value() {
    // Clamped on reading too, because the stored value can exceed the maximum, for example after
    // the tables change. The inner max keeps the clamp's bounds in order if the maximum is
    // negative.
    return std::clamp(current_value.value(), 0.0f, std::max(0.0f, Max_value()));
}

void StatType::SetCurrent_value(float value) {
    const float clamped = std::clamp(value, 0.0f, std::max(0.0f, Max_value()));
    // Compared with the raw stored value: with 120 stored and a maximum of 100, writing 100 still
    // counts as a change and raises the events.
    const bool unchanged = clamped == current_value.value();
    if (debug) DebugLine(Engine::Format("isDirty : {0}", unchanged));
    if (unchanged) return;
    current_value.SetValue(clamped);
    const float stored = current_value.value();
    if (stored == 0.0f) _onStatIsEmpty.Invoke();
    if (debug) DebugLine(Engine::Format("current_value = {0}", stored));
    _onValueChanged.Invoke(stored);
    _onPercentageChanged.Invoke(Percentage());
}

int StatType::Level() {
    EnsureLoaded();
    return level.value();
}

float StatType::Max_value() {
    const int current = Level();
    // LevelEntry falls back silently, so the report has to come from here.
    CheckTables(current);
    return LevelEntry(_maxValuesByLevel.get(), current);
}

int StatType::UpgradePrice() {
    const int current = Level();
    CheckTables(current);
    return LevelEntry(_pricesByLevel.get(), current);
}

float StatType::Percentage() {
    const float maximum = Max_value();
    // Divides the stored value without clamping it, so 120 stored with a maximum of 100 gives 1.2.
    return maximum > 0.0f ? current_value.value() / maximum : 0.0f;
}

bool StatType::FullUpgraded() {
    return Level() >= LevelLimit();
}

void StatType::Increace(float amount) {
    // At 95 of 100, adding 10 stores 100; a negative amount lowers the value.
    SetCurrent_value(Current_value() + amount);
}

void StatType::Increace(GameCore::IntVariable* amount) {
    if (!amount) {
        Engine::Log::Error("StatType.Increace: no variable given; nothing added.", this);
        return;
    }
    Increace(amount->value());
}

void StatType::Increace(GameCore::FloatVariable* amount) {
    if (!amount) {
        Engine::Log::Error("StatType.Increace: no variable given; nothing added.", this);
        return;
    }
    Increace(amount->value());
}

void StatType::Decreace(float amount) {
    // Starts from the clamped value: with 120 stored and a maximum of 100, subtracting 10 leaves
    // 90, not 110.
    SetCurrent_value(Current_value() - amount);
}

void StatType::Decreace(GameCore::IntVariable* amount) {
    if (!amount) {
        Engine::Log::Error("StatType.Decreace: no variable given; nothing subtracted.", this);
        return;
    }
    Decreace(amount->value());
}

void StatType::Decreace(GameCore::FloatVariable* amount) {
    if (!amount) {
        Engine::Log::Error("StatType.Decreace: no variable given; nothing subtracted.", this);
        return;
    }
    Decreace(amount->value());
}

void StatType::Refresh() {
    SetCurrent_value(Max_value());
}

void StatType::Upgrade() {
    // At the limit the level stays, yet the refill, the save and _onUpgraded still happen, so the
    // event alone does not prove a rise; UpgradeWindow compares the levels before and after.
    SetLevel(Level() + 1);
    _onUpgraded.Invoke(this);
}

void StatType::SaveValues() {
    // Without this, a save made before the level was first used would overwrite the stored level
    // with the authored one.
    EnsureLoaded();
    Engine::Runtime::Current().prefs().SetInt(LevelKey(), level.value());
}

void StatType::Load() {
    // Set before the key is looked up, so a missing key also counts as loaded and EnsureLoaded
    // does not search again.
    levelLoaded_ = true;
    Engine::Prefs& prefs = Engine::Runtime::Current().prefs();
    if (!prefs.HasKey(LevelKey())) return;
    const int stored = prefs.GetInt(LevelKey(), level.value());
    const int limit = LevelLimit();
    // With a limit of 5, a stored 9 becomes 5 and a stored 0 becomes 1. The preferences keep the
    // old number until the next save.
    const int loaded = std::clamp(stored, 1, limit);
    if (loaded != stored)
        Engine::Log::Warning(Engine::Format("StatType {0}: stored level {1} is outside 1..{2}; using {3}.",
                                            name(), stored, limit, loaded),
                             this);
    level.SetValue(loaded);
}

void StatType::InitializeOnEnableScene() {
    Load();
    // Raised even though nothing changed, unlike in SetCurrent_value, so that a display enabled
    // just now gets its first values.
    _onValueChanged.Invoke(current_value.value());
    _onPercentageChanged.Invoke(Percentage());
}

void StatType::ResetDefault() {
    SetLevel(1);
    SetCurrent_value(Max_value());
}

void StatType::SetLevel(int value) {
    // Loads first; otherwise the lazy load inside Max_value() could replace the level written
    // below with the stored one.
    EnsureLoaded();
    level.SetValue(std::clamp(value, 1, LevelLimit()));
    // Follows the level write because Max_value() looks up the new level, and precedes the refill
    // so that listeners learn the new maximum before the new value.
    _onUpgradeMaxValue.Invoke(Max_value());
    SetCurrent_value(Max_value());
    SaveValues();
}

void StatType::EnsureLoaded() {
    if (!levelLoaded_) Load();
}

// With 8 maxima and 6 prices the result is 6. A missing table sets no bound here, while an empty
// one brings the result down to 1.
int StatType::TableLevels() const {
    int levels = kLevelLimit;
    if (const GameCore::FloatRuntimeSet* maxima = _maxValuesByLevel.get())
        levels = std::min(levels, maxima->Count());
    if (const GameCore::IntRuntimeSet* prices = _pricesByLevel.get())
        levels = std::min(levels, prices->Count());
    return std::max(levels, 1);
}

int StatType::LevelLimit() {
    // With tables for 6 levels, a _maxLevel of 4 gives 4, 9 gives 6 and 0 gives 1.
    const int limit = std::clamp(_maxLevel.value(), 1, TableLevels());
    CheckTables(limit);
    return limit;
}

void StatType::CheckTables(int level) {
    if (tableFaultReported_) return;
    // Every level up to the authored maximum needs an entry, and so does a level held right now.
    const int wanted = std::max(level, std::clamp(_maxLevel.value(), 1, kLevelLimit));
    const auto check = [&](int count, const char* field) {
        // The flag is tested again here because the lambda runs twice: when both tables are short,
        // only the maxima are reported.
        if (tableFaultReported_ || count >= wanted) return;
        tableFaultReported_ = true;
        Engine::Log::Error(
            count == 0
                ? Engine::Format("StatType {0}: {1} has no entries; author one per level.", name(), field)
                : Engine::Format("StatType {0}: {1} has entries for {2} levels, not {3}; author one per "
                                 "level.",
                                 name(), field, count, wanted),
            this);
    };
    // A missing table counts as one without entries.
    check(_maxValuesByLevel ? _maxValuesByLevel->Count() : 0, "_maxValuesByLevel");
    check(_pricesByLevel ? _pricesByLevel->Count() : 0, "_pricesByLevel");
}

void StatType::DebugLine(const std::string& text) const {
    using namespace GameCore::DebugStringExtensions;
    Engine::Log::Info(so(name()) + " " + text, this);
}

void StatType::Describe(Engine::TypeBuilder<StatType>& t) {
    t.Base<Engine::Asset>();
    ENGINE_FIELD(t, current_value);
    ENGINE_FIELD(t, level);
    ENGINE_FIELD(t, _maxLevel);
    ENGINE_FIELD(t, _pricesByLevel);
    ENGINE_FIELD(t, _maxValuesByLevel);
    ENGINE_FIELD(t, _onStatIsEmpty);
    ENGINE_FIELD(t, _onValueChanged);
    ENGINE_FIELD(t, _onPercentageChanged);
    ENGINE_FIELD(t, _onUpgradeMaxValue);
    ENGINE_FIELD(t, _onUpgraded);
    ENGINE_FIELD(t, debug);
    // Bound to the setter, so writes through the property are clamped and raise the events as
    // well.
    t.Property("Current_value", &StatType::SetCurrent_value);
    t.Operation<int>("Increace", &StatType::Increace);
    t.Operation<float>("Increace", &StatType::Increace);
    t.Operation<GameCore::IntVariable*>("Increace", &StatType::Increace);
    t.Operation<GameCore::FloatVariable*>("Increace", &StatType::Increace);
    t.Operation<int>("Decreace", &StatType::Decreace);
    t.Operation<float>("Decreace", &StatType::Decreace);
    t.Operation<GameCore::IntVariable*>("Decreace", &StatType::Decreace);
    t.Operation<GameCore::FloatVariable*>("Decreace", &StatType::Decreace);
    t.Operation("Refresh", &StatType::Refresh);
    t.Operation("Upgrade", &StatType::Upgrade);
    t.Operation("SaveValues", &StatType::SaveValues);
    t.Operation("Load", &StatType::Load);
    t.Operation("InitializeOnEnableScene", &StatType::InitializeOnEnableScene);
    t.Operation("ResetDefault", &StatType::ResetDefault);
}

} // namespace QuestEngine
