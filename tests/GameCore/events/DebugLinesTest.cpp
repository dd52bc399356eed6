/*
 * Pins down the exact debug lines that listeners and lifecycle components write, colour tags
 * included. Most tests create a component on an inactive entity, switch on its debug flag,
 * optionally give its event one authored target, then activate it and trigger the event. The last
 * log entry is compared with a string assembled from the tag helpers. Some tests also record the
 * log size inside a response, to show that the line is written before the listeners run.
 */
#include "GameCore/events/GameEventFloat.h"
#include "GameCore/events/GameEventGraphic.h"
#include "GameCore/events/GameEventInt.h"
#include "GameCore/events/GameEventListener.h"
#include "GameCore/events/GameEventStringBoolean.h"
#include "GameCore/events/OnApplicationPauseSceneEvent.h"
#include "GameCore/events/OnAwakeSceneEvent.h"
#include "GameCore/events/OnDisabeSceneEvent.h"
#include "GameCore/events/OnStartSceneEvent.h"
#include "GameCore/events/SceneEventRaiser.h"
#include "RuntimeFixture.h"
#include "damage/GameEventDamageValues.h"
#include "engine/core/Entity.h"
#include "engine/ui/Graphic.h"

#include <gtest/gtest.h>
#include <string>

using namespace GameCore;
using Engine::Entity;

namespace {

// The colour tags written out, so that the expected lines do not depend on the code under test.
std::string Tag(const char* hex, const std::string& text) {
    // The bold tag encloses the colour tag; the comparisons are exact, so this nesting matters.
    return std::string("<b><color=#") + hex + ">" + text + "</color></b>";
}
// Used in the expected lines for fixed words such as OnEvent, event class names and method names.
std::string A(const std::string& text) {
    return Tag("006633", text);
}
// Used for the names of event assets.
std::string SO(const std::string& text) {
    return Tag("363537", text);
}
// Used mainly for component names, but also for the target entity in the single-line form that
// typed events write.
std::string MB(const std::string& text) {
    return Tag("1F2477", text);
}
// Used for payloads in the standard typed lines; the float, int and bool event listings show
// theirs in Red instead.
std::string Cyan(const std::string& text) {
    return Tag("00FFFF", text);
}
std::string Red(const std::string& text) {
    return Tag("FF0000", text);
}
std::string Black(const std::string& text) {
    return Tag("000000", text);
}

// Each listing below has one authored target: the "Invoke" of a raiser on the entity "Bell".
class DebugLinesTest : public Engine::Testing::RuntimeFixture {
protected:
    // The base set-up has to come first, because creating an entity needs the running runtime it
    // provides. Each test then gets its own Bell.
    void SetUp() override {
        RuntimeFixture::SetUp();
        raiser = Entity::Create("Bell")->AddComponent<SceneEventRaiser>();
    }
    // Sets an authored call, the kind the listings show by target and method. Listeners added in
    // code stay out of the listing, so tests can add one as a probe without changing the expected
    // line.
    template <class Event>
    void Wire(Event& sceneEvent) {
        Engine::PersistentCall call;
        call.target = raiser;
        call.method = "Invoke";
        sceneEvent.SetPersistentCalls({call});
    }
    // One entry of a listing: entity, component and method, closed by a space and a line break.
    const std::string target = Black("Bell") + ": " + MB("SceneEventRaiser") + "." + A("Invoke") + " \n";

    // A component on a new inactive entity, named like its entity.
    template <class T>
    T* Make(const std::string& name) {
        Entity* entity = Entity::Create(name);
        // Being inactive holds back awake, enable and registration until the test has set the
        // event and the debug flag.
        entity->SetActive(false);
        T* component = entity->AddComponent<T>();
        component->SetName(name);
        return component;
    }
    // At least one entry must have been logged before this is called.
    const std::string& LastLine() { return log().entries().back().message; }

    SceneEventRaiser* raiser = nullptr;
};

TEST_F(DebugLinesTest, GameEventListenerLine) {
    auto* event = runtime().CreateAsset<GameEvent>("Ping");
    auto* listener = Make<GameEventListener>("Ear");
    listener->_event = Engine::Ref<GameEvent>(event);
    listener->_debug = true;
    Wire(listener->_responce);
    listener->entity().SetActive(true);
    event->Raise();
    // The event's name comes first, followed by the listing of the response with its single
    // target. The entry's context is the listener that logged it.
    EXPECT_EQ(LastLine(), A("OnEvent") + " " + SO("Ping") + " " + A("Raised") + "\n" + A("SceneEventVoid") +
                              ":\n" + target);
    EXPECT_EQ(log().entries().back().context, listener->ToString());
}

TEST_F(DebugLinesTest, FloatListenerLineShowsTheUnmultipliedPayload) {
    auto* event = runtime().CreateAsset<GameEventFloat>("Amount");
    auto* listener = Make<GameEventListenerFloat>("Ear");
    listener->Event = Engine::Ref<GameEventFloat>(event);
    listener->multiplayer = FloatReference(2.0f);
    listener->debug = true;
    listener->entity().SetActive(true);
    event->Raise(2.5f);
    // The multiplier of 2 would turn 2.5 into 5, but the line keeps 2.5 as raised. Nothing is
    // wired, so the listing ends after its heading.
    EXPECT_EQ(LastLine(),
              A("OnEvent") + " " + SO("Amount") + "\n" + A("SceneEventFloat") + ":" + Red("2.5") + "\n");
}

TEST_F(DebugLinesTest, IntListenerWritesOneLinePerTargetBeforeResponding) {
    auto* event = runtime().CreateAsset<GameEventInt>("Count");
    auto* listener = Make<GameEventListernerInt>("Ear");
    listener->Event = Engine::Ref<GameEventInt>(event);
    listener->debug = true;
    Wire(listener->Responce);
    size_t linesWhenResponding = 0;
    // The count is taken while the response runs: a value of 1 means that the line had already
    // been written.
    listener->Responce.AddListener([&](int) { linesWhenResponding = log().entries().size(); });
    listener->entity().SetActive(true);
    event->Raise(3);
    ASSERT_EQ(log().entries().size(), 1u);
    EXPECT_EQ(linesWhenResponding, 1u);
    // This single-line form swaps the colours of entity and component compared with `target` and
    // puts the payload in brackets. The entry's context is the target of the call, not the
    // listener.
    EXPECT_EQ(LastLine(), A("SceneEventInt<Int>") + " : " + MB("Bell") + "." + Black("SceneEventRaiser") +
                              "." + A("Invoke") + "(" + Red("3") + ")");
    EXPECT_EQ(log().entries().back().context, raiser->ToString());
}

TEST_F(DebugLinesTest, StandardTypedLines) {
    auto* named = runtime().CreateAsset<GameEventStringBoolean>("Named");
    auto* pair = Make<GameEventListenerStringBoolean>("Ear");
    pair->Event = Engine::Ref<GameEventStringBoolean>(named);
    pair->debug = true;
    pair->entity().SetActive(true);
    named->Raise("wolf", true);
    // The standard form puts the event name in square brackets, gives each payload its own line
    // and ends with the listener's name. The boolean is written as True.
    EXPECT_EQ(LastLine(), A("OnEvent") + " " + SO("[Named]") + "\n" + Cyan("wolf") + "\n" + Cyan("True") +
                              "\n" + A("Raised On") + " " + MB("Ear"));

    // An object payload shows as its text form.
    auto* shown = runtime().CreateAsset<GameEventGraphic>("Shown");
    auto* listener = Make<GameEventListenerGraphic>("Eye");
    listener->Event = Engine::Ref<GameEventGraphic>(shown);
    listener->debug = true;
    listener->entity().SetActive(true);
    Engine::Graphic* graphic = Entity::Create("Icon")->AddComponent<Engine::Graphic>();
    graphic->SetName("Icon");
    shown->Raise(graphic);
    // The text form of a component is its name followed by its registered type in brackets.
    EXPECT_EQ(LastLine(), A("OnEvent") + " " + SO("[Shown]") + "\n" + Cyan("Icon (Engine.Graphic)") + "\n" +
                              A("Raised On") + " " + MB("Eye"));
    // A null object must not break the line; the word null takes the payload's place.
    shown->Raise(nullptr);
    EXPECT_NE(LastLine().find(Cyan("null")), std::string::npos);
}

TEST_F(DebugLinesTest, LifecycleLines) {
    auto* awake = Make<OnAwakeSceneEvent>("Door");
    awake->debug = true;
    Wire(awake->OnAwake);
    // The first activation runs awake, and by now both the debug flag and the target are set.
    awake->entity().SetActive(true);
    EXPECT_EQ(LastLine(), A("OnAwake") + " " + MB("Door") + "\n" + A("SceneEventVoid") + ":\n" + target);

    auto* disable = Make<OnDisabeSceneEvent>("Gate");
    disable->debug = true;
    disable->entity().SetActive(true);
    // Only this second call triggers the disable event. Its event has no authored target, so just
    // the heading is listed.
    disable->entity().SetActive(false);
    EXPECT_EQ(LastLine(), A("OnDisable") + " " + MB("Gate") + "\n" + A("SceneEventVoid") + ":\n");

    // OnStartSceneEvent logs before it invokes, without the listing.
    auto* start = Make<OnStartSceneEvent>("Lamp");
    start->debug = true;
    size_t linesWhenStarting = 0;
    start->OnStart.AddListener([&] { linesWhenStarting = log().entries().size(); });
    start->entity().SetActive(true);
    // Start has not run yet after activation; it comes with the next Step. Counting here lets
    // `before + 1` prove that exactly one line was written ahead of the OnStart listeners.
    const size_t before = log().entries().size();
    Step();
    EXPECT_EQ(linesWhenStarting, before + 1);
    EXPECT_EQ(LastLine(), A("OnStart") + " " + MB("Lamp"));
}

TEST_F(DebugLinesTest, ApplicationPauseLine) {
    auto* pause = Make<OnApplicationPauseSceneEvent>("Pauser");
    pause->debug = true;
    pause->entity().SetActive(true);
    runtime().SetPaused(true);
    // The name Pauser carries no colour tag in this line, unlike the other lifecycle lines. The
    // pause state follows as the payload of the bool event.
    EXPECT_EQ(LastLine(),
              A("OnApplicationPause") + " Pauser\n" + A("SceneEventBool") + ":" + Red("True") + "\n\n");
}

TEST_F(DebugLinesTest, SecondClassesOfTheSameShapeListUnderTheirOwnNames) {
    SceneGventgraphic second;
    Wire(second);
    // The heading follows the class itself, even though the type shares its descriptor with
    // SceneEventGraphic.
    EXPECT_EQ(DebugStringExtensions::Log(second), A("SceneGventgraphic") + ":\n" + target);
    // Content treats it as the scene event it extends.
    EXPECT_EQ(&Engine::DescriptorOf<SceneGventgraphic>(), &Engine::DescriptorOf<SceneEventGraphic>());
    // Events without authored calls give the heading alone, which isolates the name each class is
    // listed under.
    EXPECT_EQ(DebugStringExtensions::Log(SceneEventGraphic()), A("SceneEventGraphic") + ":\n");
    EXPECT_EQ(DebugStringExtensions::Log(DamageSystem::DamageEvent()), A("DamageEvent") + ":\n");
    EXPECT_EQ(DebugStringExtensions::Log(DamageSystem::SceneEventDamageValues()),
              A("SceneEventDamageValues") + ":\n");
    // LogRet writes its line to the log, whereas Log returns the text. The class name appears
    // again in angle brackets here, where the int event shows Int.
    DebugStringExtensions::LogRet(second, true, "x");
    EXPECT_EQ(LastLine(), A("SceneGventgraphic<SceneGventgraphic>") + " : " + MB("Bell") + "." +
                              Black("SceneEventRaiser") + "." + A("Invoke") + "(" + Red("x") + ")");
}

} // namespace
