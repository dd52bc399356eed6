/*
 * Decides whether another partner or child may join, records those that do and keeps the records
 * in the preferences store as JSON. Both kinds share the helpers below, and the public methods
 * only supply the matching list, counter, table and events. An addition goes through `Record` and
 * then `Save`; `Load` goes through `Deserialise`. The limit checks read the counter variables,
 * never the list sizes, and adding does not check the limit, so callers ask `CanGetAlly` or
 * `CanGetChild` first.
 */
#include "allies/roster/AllyInfo.h"

#include "allies/roster/AllyNameGiver.h"
#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace QuestEngine {

namespace {

// Fetched from the current runtime on each call, so no reference to the store is held between
// calls.
Engine::Prefs& Store() {
    return Engine::Runtime::Current().prefs();
}

// An unset variable counts as 0: a missing counter tests the first table entry, and a missing
// player level passes only entries of 0 or less.
int ValueOf(const Engine::Ref<GameCore::IntVariable>& variable) {
    GameCore::IntVariable* live = variable.get();
    return live ? live->value() : 0;
}

// The shared limit check. A counter below zero (a partner that died again after restarts) indexes the
// table as 0.
bool CanGet(int counter, int level, const std::vector<int>& unlockLevels, bool sendEvents,
            GameCore::SceneEventInt& onCantAdd, GameCore::SceneEventVoid& onLimit) {
    const size_t n = static_cast<size_t>(std::max(counter, 0));
    // With levels {1, 3, 5}, counter 1 and player level 2, the entry is 3, so the answer is no and
    // `onCantAdd` gets 3. Counter 3 is past the table and raises `onLimit` at any level. An empty
    // table refuses everyone.
    if (n < unlockLevels.size()) {
        const int need = unlockLevels[n];
        if (level >= need) return true;
        if (sendEvents) onCantAdd.Invoke(need);
        return false;
    }
    if (sendEvents) onLimit.Invoke();
    return false;
}

std::string Serialise(const std::vector<AnimalData>& animals) {
    nlohmann::json list = nlohmann::json::array();
    for (const AnimalData& animal : animals) {
        nlohmann::json record = nlohmann::json::object();
        // A missing name is written as null rather than left out, which keeps it distinct from an
        // empty string and lets `Deserialise` accept it without logging.
        record["Name"] = animal.Name ? nlohmann::json(*animal.Name) : nlohmann::json(nullptr);
        list.push_back(std::move(record));
    }
    // Names that are not valid UTF-8 are written with replacement characters rather than thrown on.
    return list.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::vector<AnimalData> Deserialise(const AllyInfo& owner, const char* key) {
    const std::string text = Store().GetString(key, "[]");
    // With exceptions turned off, malformed text gives a discarded value, which is not an array
    // and so takes the error path below.
    const nlohmann::json list = nlohmann::json::parse(text, nullptr, false);
    std::vector<AnimalData> animals;
    if (!list.is_array()) {
        Engine::Log::Error("Ally roster " + owner.name() + ": the stored \"" + key +
                               "\" is not a JSON array (\"" + text +
                               "\"); it reads as an empty list and stays stored until the roster is saved",
                           &owner);
        return animals;
    }
    bool badRecord = false;
    for (const nlohmann::json& element : list) {
        AnimalData animal;
        // `contains` must come first, because `operator[]` on a const object requires the key to
        // exist.
        if (element.is_object() && element.contains("Name") && element["Name"].is_string())
            animal.Name = element["Name"].get<std::string>();
        else if (!(element.is_object() && element.contains("Name") && element["Name"].is_null()))
            badRecord = true;
        // A bad element still takes a place, so the records after it keep the indexes by which
        // names are looked up.
        animals.push_back(std::move(animal));
    }
    // Logged once per list, however many elements are bad.
    if (badRecord)
        Engine::Log::Error(
            "Ally roster " + owner.name() + ": the stored \"" + key +
                "\" has entries that are not {\"Name\": text}; they read as animals without a name",
            &owner);
    return animals;
}

void Record(std::vector<AnimalData>& list, AnimalData animal,
            const Engine::Ref<GameCore::IntVariable>& counter, GameCore::SceneEventVoid& onAdded,
            const AllyInfo& owner, const char* counterField) {
    // The record and the counter are both updated before `onAdded`, so its handlers see the new
    // totals. The store is written only after this returns, so during the event it still holds the
    // old lists.
    list.push_back(std::move(animal));
    if (GameCore::IntVariable* live = counter.get())
        live->Increment();
    else
        Engine::Log::Error("Ally roster " + owner.name() + " has no " + counterField +
                               " variable; the new animal is recorded but not counted",
                           &owner);
    onAdded.Invoke();
}

void LowerCounter(const Engine::Ref<GameCore::IntVariable>& counter) {
    // Does not stop at zero: 0 becomes -1, which the limit check reads as 0. An unset counter is
    // ignored silently.
    if (GameCore::IntVariable* live = counter.get())
        live->SetValue(GameCore::WrappingSubtract(live->value(), 1));
}

std::string NameAt(const std::vector<AnimalData>& list, int index) {
    // A negative index is treated like one past the end. The name given here is not recorded, so
    // it does not become part of the roster.
    if (index < 0 || index >= static_cast<int>(list.size())) return AllyNameGiver::GetName();
    return list[static_cast<size_t>(index)].Name.value_or(std::string());
}

} // namespace

bool AllyInfo::CanGetAlly(bool sendEvents) {
    return CanGet(ValueOf(_allyCount), ValueOf(_playerLevel), _unlockAllayLevells, sendEvents, _onCantAddAlly,
                  _onAllyCountMeetToLimit);
}

bool AllyInfo::CanGetChild(bool sendEnvents) {
    return CanGet(ValueOf(_childCount), ValueOf(_playerLevel), _unlockChildLevells, sendEnvents,
                  _onCantAddChild, _onChildCountMeetToLimit);
}

void AllyInfo::AddAlly(AnimalData animal) {
    Record(_partners, std::move(animal), _allyCount, _onAllyAdded, *this, "_allyCount");
    Save();
}

void AllyInfo::AddChild(AnimalData animal) {
    Record(_childs, std::move(animal), _childCount, _onChildAdded, *this, "_childCount");
    Save();
}

void AllyInfo::RemoveAllyCount() {
    LowerCounter(_allyCount);
}

void AllyInfo::RemoveChildCount() {
    LowerCounter(_childCount);
}

std::string AllyInfo::GetPartnerNameByIndex(int index) const {
    return NameAt(_partners, index);
}

std::string AllyInfo::GetChildNameByIndex(int index) const {
    return NameAt(_childs, index);
}

void AllyInfo::Load() {
    // Only the lists are replaced. The counter variables stay as they are, and no added event is
    // raised for loaded records.
    _partners = Deserialise(*this, PARTNERS);
    _childs = Deserialise(*this, CHILDS);
}

void AllyInfo::Save() {
    // Both lists are written even when only one changed, so stored text that failed to parse is
    // overwritten by the next addition of either kind.
    Store().SetString(PARTNERS, Serialise(_partners));
    Store().Save();
    Store().SetString(CHILDS, Serialise(_childs));
    Store().Save();
}

void AllyInfo::ResetDefault() {
    // Affects memory only: `Load` brings the stored records back, unless a `Save` has written the
    // empty lists first.
    _partners = {};
    _childs = {};
}

void AllyInfo::Describe(Engine::TypeBuilder<AllyInfo>& t) {
    t.Base<Engine::Asset>();
    ENGINE_FIELD(t, _playerLevel);
    ENGINE_FIELD(t, _allyCount);
    ENGINE_FIELD(t, _childCount);
    ENGINE_FIELD(t, _unlockAllayLevells);
    ENGINE_FIELD(t, _unlockChildLevells);
    ENGINE_FIELD(t, _onCantAddAlly);
    ENGINE_FIELD(t, _onCantAddChild);
    ENGINE_FIELD(t, _onAllyCountMeetToLimit);
    ENGINE_FIELD(t, _onChildCountMeetToLimit);
    ENGINE_FIELD(t, _onAllyAdded);
    ENGINE_FIELD(t, _onChildAdded);
    // These operations take no arguments, so wiring can call them by name; adding and limit checks
    // are reachable from code only.
    t.Operation("RemoveAllyCount", &AllyInfo::RemoveAllyCount);
    t.Operation("RemoveChildCount", &AllyInfo::RemoveChildCount);
    t.Operation("Load", &AllyInfo::Load);
    t.Operation("Save", &AllyInfo::Save);
    t.Operation("ResetDefault", &AllyInfo::ResetDefault);
}

} // namespace QuestEngine
