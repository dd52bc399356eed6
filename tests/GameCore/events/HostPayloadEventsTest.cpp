/*
 * Checks that typed events carry their payload intact from a raise to a response, and that the
 * related types can be built from JSON content. A template helper wires a new event asset to a new
 * listener component in code and hands back what the response got. The content test writes a small
 * project to disk instead, starts the runtime on it and drives the wiring with a pointer click.
 * The last test needs no runtime: it invokes scene events directly, then compares their debug text
 * with their type names.
 */
#include "GameCore/events/GameEventAgent.h"
#include "GameCore/events/GameEventAudioClip.h"
#include "GameCore/events/GameEventAudioClipRuntimeSet.h"
#include "GameCore/events/GameEventCollision.h"
#include "GameCore/events/GameEventGraphic.h"
#include "GameCore/events/OnClickSceneEvent.h"
#include "GameCore/events/SceneEventMaterial.h"
#include "GameCore/events/SceneEventRectTransform.h"
#include "GameCore/events/SceneEventRigidbody.h"
#include "GameCore/events/SceneEventSystemAction.h"
#include "GameCore/events/SceneEventSystemObject.h"
#include "GameCore/events/SceneEventVector3Space.h"
#include "GameCore/references/AudioClipRuntimeSet.h"
#include "GameCore/references/IntRuntimeSet.h"
#include "GameCore/variables/RectTransformVariable.h"
#include "RuntimeFixture.h"
#include "engine/core/Entity.h"
#include "engine/media/AudioClip.h"
#include "engine/runtime/Content.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"

#include <any>
#include <functional>
#include <gtest/gtest.h>

using namespace GameCore;
using Engine::Entity;

namespace {

class HostPayloadEventsTest : public Engine::Testing::RuntimeFixture {
protected:
    // Raises `payload` through a new event to a new listener and returns what the response received.
    template <class Event, class Listener, class Payload>
    Payload RoundTrip(Payload payload) {
        auto* event = runtime().CreateAsset<Event>("E");
        Entity* entity = Entity::Create("L");
        // The entity stays inactive while the listener is wired, so whatever the listener does on
        // activation finds Event, the debug flag and the response already set. Activation then has
        // to come before Raise.
        entity->SetActive(false);
        auto* listener = entity->template AddComponent<Listener>();
        listener->Event = Engine::Ref<Event>(event);
        listener->debug = true; // the debug line must be writable for every payload type
        // Value-initialised, so a pointer payload starts as null: if the response never ran, the
        // caller's comparison with a non-null payload would fail.
        Payload received{};
        // The lambda refers to a local of this call. That holds because the raise happens before
        // the return, and a later RoundTrip creates an event of its own rather than raising this
        // one again.
        listener->Responce.AddListener([&](Payload p) { received = p; });
        entity->SetActive(true);
        event->Raise(payload);
        return received;
    }
};

TEST_F(HostPayloadEventsTest, EveryHostPayloadReachesItsListenerUnchanged) {
    Entity* icon = Entity::Create("Icon");
    auto* graphic = icon->AddComponent<Engine::Graphic>();
    // The extra parentheses keep the comma between the template arguments from being read as a
    // separator of macro arguments.
    EXPECT_EQ((RoundTrip<GameEventGraphic, GameEventListenerGraphic>(graphic)), graphic);

    Engine::AudioClip* clip = Engine::AudioClip::Create("Howl", 1.5f);
    EXPECT_EQ((RoundTrip<GameEventAudioClip, GameEventListenerAudioClip>(clip)), clip);

    auto* sounds = runtime().CreateAsset<AudioClipRuntimeSet>("Sounds");
    EXPECT_EQ((RoundTrip<GameEventAudioClipRuntimeSet, GameEventListenerAudioClipRuntimeSet>(sounds)),
              sounds);

    // Collision travels by value, so there is no address to compare; a velocity other than the
    // default stands for the whole payload.
    Engine::Collision hit;
    hit.relativeVelocity = Engine::Vector3(0, -3, 0);
    EXPECT_EQ((RoundTrip<GameEventCollision, GameEventListenerCollision>(hit)).relativeVelocity,
              hit.relativeVelocity);

    // The cast gives the null a pointer type, so Payload is deduced as NpcAgent* and not as
    // nullptr_t. It also takes the debug line through a null payload.
    EXPECT_EQ((RoundTrip<QuestEngine::GameEventAgent, QuestEngine::GameEventListenerAgent>(
                  static_cast<Engine::NpcAgent*>(nullptr))),
              nullptr);
    // Five round trips ran with debug on, and together they leave five entries.
    EXPECT_EQ(log().entries().size(), 5u);
}

TEST_F(HostPayloadEventsTest, NewTypesLoadFromContent) {
    Engine::Testing::TempDir dir;
    dir.Write("project.json", R"({"productName": "Test", "scenes": ["Main"]})");
    dir.Write("Resources/Data/Clicked.asset.json", R"({"type": "GameCore.GameEventGraphic"})");
    dir.Write("Resources/Data/Panel.asset.json", R"({"type": "GameCore.RectTransformVariable"})");
    // The list starts with the authored 7. The click later passes "1;2" to PasteValues, which
    // splits it at the authored separator and appends the numbers, giving 7, 1, 2.
    dir.Write("Resources/Data/Picks.asset.json",
              R"({"type": "GameCore.IntRuntimeSet", "separators": ";", "items": [7]})");
    dir.Write("Resources/Data/Sounds.asset.json", R"({"type": "GameCore.AudioClipRuntimeSet"})");
    dir.Write("scenes/Main.scene.json", R"({"entities": [
        {"id": "button", "name": "Button", "components": [
            {"type": "Engine.Graphic", "id": "g"},
            {"type": "GameCore.OnClickSceneEvent",
             "_onClick": [{"target": {"asset": "Resources/Data/Picks"}, "method": "PasteValues", "arg": "1;2"}],
             "_onClickWithEntity": []}]},
        {"id": "ear", "name": "Ear", "components": [
            {"type": "GameCore.GameEventListenerGraphic", "Event": {"asset": "Resources/Data/Clicked"},
             "Responce": []}]}
    ]})");
    // The files have to be on disk before this point, because the runtime is started on that
    // directory and the scene refers to the assets by path.
    StartRuntime(dir.path().string());
    ASSERT_TRUE(runtime().LoadScene("Main"));
    auto* picks = Engine::Resources::Load<IntRuntimeSet>("Data/Picks");
    ASSERT_NE(picks, nullptr);
    ASSERT_NE(Engine::Resources::Load<RectTransformVariable>("Data/Panel"), nullptr);
    ASSERT_NE(Engine::Resources::Load<AudioClipRuntimeSet>("Data/Sounds"), nullptr);

    Entity* button = Entity::FindByName("Button");
    ASSERT_NE(button, nullptr);
    // The click travels from the pointer system to OnClickSceneEvent, and from its _onClick wiring
    // to the Picks asset. Load returned the same Picks object that the scene targets, so the
    // change is visible through the pointer fetched earlier.
    Engine::PointerEvents::Click(*button);
    EXPECT_EQ(picks->ToArray(), (std::vector<int>{7, 1, 2}));
}

} // namespace

namespace {

TEST(HostSceneEvents, AnyPayloadIsForwardedAndListedUnderItsOwnName) {
    SceneEventSystemAction action;
    int ran = 0;
    // The payload is itself a callable. The listener runs what it was given, so the counter
    // reaches 1 if the callback arrived in working order.
    action.AddListener([](std::function<void()> callback) { callback(); });
    action.Invoke([&] { ++ran; });
    EXPECT_EQ(ran, 1);

    SceneEventSystemObject anything;
    int received = 0;
    // any_cast throws if the value holds another type, so this also shows that the event did not
    // wrap the std::any in a second one.
    anything.AddListener([&](std::any value) { received = std::any_cast<int>(value); });
    anything.Invoke(std::any(42));
    EXPECT_EQ(received, 42);

    SceneEventVector3Space move;
    // Starts at the value that is not sent, so that finding World afterwards proves the second
    // argument was delivered.
    Engine::Space space = Engine::Space::Self;
    move.AddListener([&](Engine::Vector3, Engine::Space s) { space = s; });
    move.Invoke(Engine::Vector3(1, 0, 0), Engine::Space::World);
    EXPECT_EQ(space, Engine::Space::World);

    namespace DSE = DebugStringExtensions;
    // The text ends right after the colon and the newline. The three events above have a lambda
    // listener and the temporaries below have none, yet the shape is the same: listeners added
    // from code do not show up in it.
    EXPECT_EQ(DSE::Log(action), DSE::a("SceneEventSystemAction") + ":\n");
    EXPECT_EQ(DSE::Log(anything), DSE::a("SceneEventSystemObject") + ":\n");
    EXPECT_EQ(DSE::Log(move), DSE::a("SceneEventVector3Space") + ":\n");
    EXPECT_EQ(DSE::Log(SceneEventMaterial()), DSE::a("SceneEventMaterial") + ":\n");
    EXPECT_EQ(DSE::Log(SceneEventRigidbody()), DSE::a("SceneEventRigidbody") + ":\n");
    EXPECT_EQ(DSE::Log(SceneEventRectTransform()), DSE::a("SceneEventRectTransform") + ":\n");
    EXPECT_EQ(DSE::Log(SceneEventCollision()), DSE::a("SceneEventCollision") + ":\n");
    EXPECT_EQ(DSE::Log(SceneEventAudioClip()), DSE::a("SceneEventAudioClip") + ":\n");
    EXPECT_EQ(DSE::Log(SceneEventAudioClipRuntimeSet()), DSE::a("SceneEventAudioClipRuntimeSet") + ":\n");
    EXPECT_EQ(DSE::Log(QuestEngine::SceneEventAgent()), DSE::a("SceneEventAgent") + ":\n");
}

} // namespace
