/*
 * Draws the upgrade row of one stat and passes button presses on. Refresh redraws pips, price and
 * button, while a change of the mission variables redraws the button alone. Upgrade buys nothing
 * itself: it raises an event with the stat, and the row is redrawn once OnStatUpgraded is called
 * with that same stat.
 */
#include "progression/upgrades/UpdgradePad.h"

#include "engine/log/Log.h"
#include "engine/text/Format.h"

namespace QuestEngine {

void UpdgradePad::OnEnable() {
    if (GameCore::BoolVariable* started = _isUpgradeMissionStarted.get())
        taskConnections_ += started->OnValueChanged.Connect([this](bool) { UpdateButton(); });
    if (StatTypeVariable* asked = _currentUpdateMission.get())
        taskConnections_ += asked->OnValueChanged.Connect([this](StatType*) { UpdateButton(); });
    // Changes made while the pad was disabled were not heard, so everything is redrawn.
    Refresh();
}

void UpdgradePad::OnDisable() {
    // The handlers capture this pad; clearing them stops calls while it is disabled and keeps the
    // next OnEnable from connecting twice.
    taskConnections_.Clear();
}

void UpdgradePad::Upgrade() {
    _onUpgradeStat.Invoke(_stat.get());
}

void UpdgradePad::OnStatUpgraded(StatType* stat) {
    // The null test matters because a null argument would otherwise match a pad without a stat.
    if (stat && stat == _stat.get()) Refresh();
}

void UpdgradePad::Refresh() {
    StatType* stat = _stat.get();
    if (!stat) {
        Engine::Log::Error("UpdgradePad on " + name() + ": _stat is not set; the pad shows nothing.", this);
        return;
    }
    UpdateSlots(*stat);
    UpdatePrice();
    UpdateButton();
}

void UpdgradePad::UpdateSlots(StatType& stat) {
    const int level = stat.Level();
    // Level 3 fills pips 0 to 2 and empties the rest; null entries are skipped but still take up
    // an index.
    for (size_t i = 0; i < slots.size(); ++i)
        if (UpdgradeSlot* slot = slots[i].get()) slot->SetActive(static_cast<int>(i) < level);
}

void UpdgradePad::UpdatePrice() {
    StatType* stat = _stat.get();
    Engine::RichLabel* label = _priceText.get();
    if (!stat || !label) return;
    label->SetText(stat->FullUpgraded() ? std::string("MAX")
                                        : Engine::Format("<sprite name=coin>{0}", stat->UpgradePrice()));
}

void UpdgradePad::UpdateButton() {
    StatType* stat = _stat.get();
    Engine::Selectable* button = _buttonGO.get();
    if (!stat || !button) return;
    // At the highest level the button's whole entity is hidden; a mission for another stat only
    // makes it unpressable.
    button->entity().SetActive(!stat->FullUpgraded());
    GameCore::BoolVariable* started = _isUpgradeMissionStarted.get();
    StatTypeVariable* asked = _currentUpdateMission.get();
    // A started mission without an _currentUpdateMission variable blocks this button too; without
    // a started flag nothing is blocked.
    const bool otherStatAsked = started && started->value() && (!asked || asked->value() != stat);
    button->SetInteractable(!otherStatAsked);
}

namespace {

// Pre-order over `entity` and the descendants that are active themselves below it, so that the pad
// finds its pips also while its own entity is inactive (as an editor command it runs on authored data).
void CollectSlots(const Engine::Entity& entity, std::vector<Engine::Ref<UpdgradeSlot>>& slots) {
    for (UpdgradeSlot* slot : entity.GetComponents<UpdgradeSlot>())
        slots.emplace_back(slot);
    // An inactive child is left out together with everything below it.
    for (size_t i = 0; i < entity.childCount(); ++i)
        if (const Engine::Entity& child = entity.childAt(i); child.activeSelf()) CollectSlots(child, slots);
}

} // namespace

void UpdgradePad::ValidateSlots() {
    // Emptied first so that running the command again does not list pips twice. The order found is
    // the order in which UpdateSlots fills them.
    slots.clear();
    CollectSlots(entity(), slots);
}

void UpdgradePad::Describe(Engine::TypeBuilder<UpdgradePad>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, _stat);
    ENGINE_FIELD(t, _priceText);
    ENGINE_FIELD(t, _buttonGO);
    ENGINE_FIELD(t, _currentUpdateMission);
    ENGINE_FIELD(t, _isUpgradeMissionStarted);
    ENGINE_FIELD(t, _onUpgradeStat);
    ENGINE_FIELD(t, slots);
    t.Operation("Upgrade", &UpdgradePad::Upgrade);
    t.Operation<StatType*>("OnStatUpgraded", &UpdgradePad::OnStatUpgraded);
    t.Operation("UpdatePrice", &UpdgradePad::UpdatePrice);
    t.Operation("ValidateSlots", &UpdgradePad::ValidateSlots);
}

} // namespace QuestEngine
