/*
 * Builds a minimal event, listener record and owning component around the generic scene-object
 * templates and checks how raises reach the records. Enabling the component registers its record
 * with the event, and disabling or destroying it removes the record again. A raise walks the
 * records from the last registered to the first and passes the payload to each response, which the
 * fixture writes down as "tag:name".
 */
#include "GameCore/events/AGameEventSceneObject.h"

#include "RuntimeFixture.h"
#include "engine/core/Entity.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace GameCore;
using Engine::Entity;

namespace {

// The smallest concrete family over entities: an event, its record and the component owning a record.
struct EntityListenerRecord;

// Supplies the storage that the base class works on: the list is handed out by reference, so
// registrations change `listeners` directly. It holds plain pointers and does not own the records.
class EntityEvent : public AGameEventSceneObject<Entity*, EntityListenerRecord> {
public:
    std::vector<EntityListenerRecord*>& eventListeners() override { return listeners; }
    void SetEventListeners(std::vector<EntityListenerRecord*> value) override {
        listeners = std::move(value);
    }
    std::vector<EntityListenerRecord*> listeners;
};

// Event and record name each other as template arguments, hence the forward declaration above.
// Event() gives null while `_event` is unset.
struct EntityListenerRecord : AEventListenerSceneObject<Entity*, EntityListenerRecord> {
    EntityEvent* Event() const override { return _event.get(); }
    Engine::SceneEvent<Entity*>& Responce() override { return _responce; }
    Engine::Ref<EntityEvent> _event;
    Engine::SceneEvent<Entity*> _responce;
};

// The record is a member, so it lives exactly as long as its component and must leave the event's
// list before the component is gone.
class EntityListener : public AGameEventListenerSceneObject<Entity*, EntityListenerRecord> {
public:
    AEventListenerSceneObject<Entity*, EntityListenerRecord>& listener() override { return record; }
    EntityListenerRecord record;
};

class AGameEventSceneObjectTest : public Engine::Testing::RuntimeFixture {
protected:
    // The entity stays inactive while it is wired, because activation registers the record with
    // whatever `_event` holds at that moment. The order of Listen calls is therefore the order of
    // registration.
    EntityListener* Listen(EntityEvent* event, const std::string& tag) {
        Entity* entity = Entity::Create(tag);
        entity->SetActive(false);
        auto* listener = entity->AddComponent<EntityListener>();
        listener->record._event = Engine::Ref<EntityEvent>(event);
        listener->record._responce.AddListener(
            [this, tag](Entity* e) { calls.push_back(tag + ":" + (e ? e->name() : "null")); });
        entity->SetActive(true);
        return listener;
    }
    std::vector<std::string> calls;
};

TEST_F(AGameEventSceneObjectTest, RecordsHearRaisesFromLastRegisteredToFirstWhileLive) {
    auto* event = runtime().CreateAsset<EntityEvent>("Spotted");
    EntityListener* a = Listen(event, "A");
    Listen(event, "B");
    event->RegisterListener(&a->record); // already registered: no second call
    Entity* deer = Entity::Create("Deer");
    event->Raise(deer);
    EXPECT_EQ(calls, (std::vector<std::string>{"B:Deer", "A:Deer"}));

    calls.clear();
    // TestRaise sends `testArg` as the payload. A is disabled and so no longer registered, which
    // leaves B alone to hear it.
    event->testArg = Engine::Ref<Entity>(deer);
    a->entity().SetActive(false);
    event->TestRaise();
    EXPECT_EQ(calls, std::vector<std::string>{"B:Deer"});

    // Destroying a live listener unregisters its record first, so no raise reaches freed memory.
    calls.clear();
    a->entity().SetActive(true);
    Engine::DestroyImmediate(&a->entity());
    // A null payload is a valid raise and reaches the response as null.
    event->Raise(nullptr);
    EXPECT_EQ(calls, std::vector<std::string>{"B:null"});
    EXPECT_EQ(event->listeners.size(), 1u);
}

TEST_F(AGameEventSceneObjectTest, UnregisteringDuringARaiseSkipsTheRemovedRecord) {
    auto* event = runtime().CreateAsset<EntityEvent>("Spotted");
    EntityListener* a = Listen(event, "A");
    EntityListener* b = Listen(event, "B");
    // The records stand as A, B, C, so C runs first and adds Late, then B disables A. A is skipped
    // although its turn had not come yet, and Late is not called in this raise.
    b->record._responce.AddListener([&](Entity*) { a->SetEnabled(false); });
    Listen(event, "C")->record._responce.AddListener([&](Entity*) { Listen(event, "Late"); });
    event->Raise(nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"C:null", "B:null"}));
}

TEST_F(AGameEventSceneObjectTest, ListenerWithoutEventLogsAnErrorAtEnableAndDisable) {
    // The entity is active when the component is added, so the first error comes at once;
    // deactivating it gives the second.
    Entity* entity = Entity::Create("Deaf");
    auto* listener = entity->AddComponent<EntityListener>();
    entity->SetActive(false);
    ASSERT_EQ(log().entries().size(), 2u);
    for (const auto& entry : log().entries()) {
        EXPECT_EQ(entry.message, "Event not set On listener");
        EXPECT_EQ(entry.level, Engine::LogLevel::Error);
        EXPECT_EQ(entry.context, listener->ToString());
    }
}

} // namespace
