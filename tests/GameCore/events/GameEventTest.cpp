/*
 * Covers the hand-written events and listeners: calling order, changes to the listener list while
 * a raise is running, payload changes and the flags of lifecycle events. Listeners register when
 * enabled and leave when disabled, and a raise runs them from the last registered to the first.
 * The fixture's listeners append their tag to a shared list, so a test reads the order of calls
 * from it. Several tests change the list from inside a response and then raise again to see what
 * is left in it.
 */
#include "GameCore/events/ComponentSingleCallEvents.h"
#include "GameCore/events/GameEventBool.h"
#include "GameCore/events/GameEventFloat.h"
#include "GameCore/events/GameEventListener.h"
#include "GameCore/events/GameEventStringInt.h"
#include "GameCore/events/OnEnableOnDisableSceneEvent.h"
#include "RuntimeFixture.h"
#include "engine/core/Entity.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace GameCore;
using Engine::Entity;

namespace {

class GameEventTest : public Engine::Testing::RuntimeFixture {
protected:
    // A listener on its own entity whose response appends `tag` to `calls`.
    GameEventListener* Listen(GameEvent* event, const std::string& tag) {
        Entity* entity = Entity::Create(tag);
        // Kept inactive until `_event` is set, because enabling is what registers the listener.
        // The response stores its own copy of the tag, so it does not depend on the caller's
        // string.
        entity->SetActive(false);
        auto* listener = entity->AddComponent<GameEventListener>();
        listener->_event = Engine::Ref<GameEvent>(event);
        listener->_responce.AddListener([this, tag] { calls.push_back(tag); });
        entity->SetActive(true);
        return listener;
    }
    std::vector<std::string> calls;
};

TEST_F(GameEventTest, ListenersRunFromLastRegisteredToFirst) {
    GameEvent* event = runtime().CreateAsset<GameEvent>("Ping");
    Listen(event, "A");
    Listen(event, "B");
    Listen(event, "C");
    event->Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"C", "B", "A"}));
}

TEST_F(GameEventTest, DuplicateRegistrationAndReEnabledPosition) {
    GameEvent* event = runtime().CreateAsset<GameEvent>("Ping");
    GameEventListener* a = Listen(event, "A");
    Listen(event, "B");
    // The second registration neither adds a call nor moves A, which still runs after B.
    event->RegisterListener(a);
    event->Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"B", "A"}));

    // Re-enabled, A is now last in the list and so runs first.
    calls.clear();
    a->SetEnabled(false);
    a->SetEnabled(true);
    event->Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B"}));

    calls.clear();
    // Removing a listener that is no longer in the list has no effect, so the repeated call is
    // harmless and B stays.
    event->UnRegisterListener(a);
    event->UnRegisterListener(a);
    event->Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"B"}));
}

TEST_F(GameEventTest, ChangesDuringARaise) {
    GameEvent* event = runtime().CreateAsset<GameEvent>("Ping");
    GameEventListener* a = Listen(event, "A");
    GameEventListener* b = Listen(event, "B");
    GameEventListener* c = Listen(event, "C");
    GameEventListener* late = nullptr;
    // C unregisters itself and A, destroys B and registers a new listener.
    c->_responce.AddListener([&] {
        c->SetEnabled(false);
        a->SetEnabled(false);
        // B is destroyed while the raise that would have reached it is still running; the raise
        // must pass over it.
        Engine::DestroyImmediate(&b->entity());
        late = Listen(event, "Late");
    });
    event->Raise();
    // C's tag is recorded before its second listener makes the changes. A and B are gone when
    // their turns come, and Late was added too late for this raise.
    EXPECT_EQ(calls, (std::vector<std::string>{"C"}));

    calls.clear();
    event->Raise();
    // C unregistered itself and never came back, so Late is the only listener remaining.
    EXPECT_EQ(calls, (std::vector<std::string>{"Late"}));
    ASSERT_NE(late, nullptr);
}

TEST_F(GameEventTest, NestedRaisesAndReRegistrationDuringARaise) {
    GameEvent* event = runtime().CreateAsset<GameEvent>("Ping");
    Listen(event, "A");
    GameEventListener* b = Listen(event, "B");
    GameEventListener* c = Listen(event, "C");
    // Limits the nesting to one level; without it C would raise the event from its own response
    // endlessly. It stays true, so the later raise does not nest either.
    bool nested = false;
    // C raises the event again from its response; there B leaves and registers again at the end.
    c->_responce.AddListener([&] {
        if (nested) return;
        nested = true;
        event->Raise();
    });
    b->_responce.AddListener([&] {
        // The tag is recorded before this listener runs, so a size of 3 means C, C, B: the nested
        // call of B. Only there does B leave and register again.
        if (calls.size() != 3) return;
        b->SetEnabled(false);
        b->SetEnabled(true);
    });
    event->Raise();
    // Outer: C, then (nested: C, B, A), then B is skipped (it registered again during the raise), A.
    EXPECT_EQ(calls, (std::vector<std::string>{"C", "C", "B", "A", "A"}));
    calls.clear();
    event->Raise();
    // Registering again put B at the end, which makes the list A, C, B, read from the back.
    EXPECT_EQ(calls, (std::vector<std::string>{"B", "C", "A"}));
    // B left and returned during the raises, yet its old place was cleared and it is counted once.
    EXPECT_EQ(event->eventListeners.Count(), 3u);
}

TEST_F(GameEventTest, DestroyedListenersAreDroppedFromTheList) {
    GameEvent* event = runtime().CreateAsset<GameEvent>("Ping");
    Listen(event, "A");
    // Registered by hand while disabled, so destroying it does not unregister it.
    Entity* entity = Entity::Create("Manual");
    entity->SetActive(false);
    auto* manual = entity->AddComponent<GameEventListener>();
    manual->_responce.AddListener([this] { calls.push_back("Manual"); });
    // This bypasses enabling, the usual way into the list, and therefore also the matching
    // removal.
    event->RegisterListener(manual);
    Engine::DestroyImmediate(entity);
    // The destroyed listener still takes up an entry. The next raise skips it and clears it out,
    // which brings the count from 2 down to 1.
    EXPECT_EQ(event->eventListeners.Count(), 2u);
    event->Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"A"}));
    EXPECT_EQ(event->eventListeners.Count(), 1u);
}

TEST_F(GameEventTest, TypedListenersTransformThePayload) {
    auto* flags = runtime().CreateAsset<GameEventBool>("Flag");
    Entity* entity = Entity::Create("Listeners");
    // Both typed listeners share this entity, so it stays inactive until the events and options of
    // both are set.
    entity->SetActive(false);
    auto* inverse = entity->AddComponent<GameEventListernerBool>();
    inverse->Event = Engine::Ref<GameEventBool>(flags);
    inverse->inverse = true;
    std::vector<bool> flagsSeen;
    inverse->Responce.AddListener([&](bool v) { flagsSeen.push_back(v); });

    auto* amounts = runtime().CreateAsset<GameEventFloat>("Amount");
    auto* doubled = entity->AddComponent<GameEventListenerFloat>();
    doubled->Event = Engine::Ref<GameEventFloat>(amounts);
    doubled->multiplayer = FloatReference(2.0f);
    doubled->debug = true;
    std::vector<float> amountsSeen;
    doubled->Responce.AddListener([&](float v) { amountsSeen.push_back(v); });
    entity->SetActive(true);

    flags->Raise(true);
    amounts->Raise(2.5f);
    EXPECT_EQ(flagsSeen, std::vector<bool>{false});
    // The response receives 2.5 * 2 = 5, while the debug line checked below shows the 2.5 that was
    // raised.
    EXPECT_EQ(amountsSeen, std::vector<float>{5.0f});
    ASSERT_FALSE(log().entries().empty());
    EXPECT_NE(log().entries().back().message.find("2.5"), std::string::npos);

    // A listener without an event neither registers nor fails.
    auto* unset = entity->AddComponent<GameEventListernerBool>();
    // Switching off and on runs both the disable and the enable path with no event set; the check
    // is that neither fails.
    unset->SetEnabled(false);
    unset->SetEnabled(true);
}

TEST_F(GameEventTest, StandardListenerLogsOnlyWithDebug) {
    auto* names = runtime().CreateAsset<GameEventStringInt>("Named");
    Entity* entity = Entity::Create("L");
    entity->SetActive(false);
    auto* listener = entity->AddComponent<GameEventListenerStringInt>();
    listener->Event = Engine::Ref<GameEventStringInt>(names);
    std::string got;
    listener->Responce.AddListener([&](std::string s, int n) { got = s + std::to_string(n); });
    entity->SetActive(true);
    // Compared by difference, so that entries logged during set-up would not disturb the checks.
    const size_t before = log().entries().size();
    names->Raise("wolf", 3);
    EXPECT_EQ(got, "wolf3");
    EXPECT_EQ(log().entries().size(), before);

    listener->debug = true;
    names->Raise("bear", 4);
    ASSERT_EQ(log().entries().size(), before + 1);
    // The line is searched for its parts only; its exact layout with colour tags is checked in the
    // debug line tests.
    const std::string& line = log().entries().back().message;
    EXPECT_NE(line.find("[Named]"), std::string::npos);
    EXPECT_NE(line.find("bear"), std::string::npos);
    EXPECT_NE(line.find("4"), std::string::npos);
}

TEST_F(GameEventTest, ComponentSingleCallEventsFlags) {
    Entity* entity = Entity::Create("Single");
    entity->SetActive(false);
    auto* events = entity->AddComponent<ComponentSingleCallEvents>();
    // Only the disable event is switched off; the other flags keep their defaults. Set before
    // activation so that it applies from the first cycle.
    events->invokeOnDisable = false;
    int enables = 0, disables = 0, awakes = 0;
    events->_OnEnable.AddListener([&] { ++enables; });
    events->_OnDisable.AddListener([&] { ++disables; });
    events->OnAwake.AddListener([&] { ++awakes; });
    entity->SetActive(true);
    entity->SetActive(false);
    entity->SetActive(true);
    // Two activations and one deactivation give one awake, two enables and, because of the flag,
    // no disable.
    EXPECT_EQ(awakes, 1);
    EXPECT_EQ(enables, 2);
    EXPECT_EQ(disables, 0);
}

TEST_F(GameEventTest, EnableDisableFlagsInOrder) {
    Entity* entity = Entity::Create("Toggle");
    entity->SetActive(false);
    auto* events = entity->AddComponent<OnEnableOnDisableSceneEvent>();
    std::vector<std::string> order;
    events->onEnable.AddListener([&] { order.push_back("enable"); });
    events->onDisable.AddListener([&] { order.push_back("disable"); });
    // This event reports the new state and its inverse partner the opposite, so each switch
    // records three entries.
    events->_enalbedChanged.AddListener(
        [&](bool v) { order.push_back(v ? "changed true" : "changed false"); });
    events->_enalbedChangedInverse.AddListener(
        [&](bool v) { order.push_back(v ? "inverse true" : "inverse false"); });
    entity->SetActive(true);
    entity->SetActive(false);
    // The plain event comes first, then the changed value, then its inverse, in the same order for
    // enabling and disabling.
    EXPECT_EQ(order, (std::vector<std::string>{"enable", "changed true", "inverse false", "disable",
                                               "changed false", "inverse true"}));
}

} // namespace
