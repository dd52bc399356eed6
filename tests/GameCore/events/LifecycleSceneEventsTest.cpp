/*
 * Exercises the components that turn engine callbacks (awake, start, enable, disable, pause,
 * click) into scene events. Listeners append a tag to one shared list, and the tests compare that
 * list with the expected order after changing the entity's state, stepping frames or clicking. The
 * list is cleared between phases, so a comparison covers just the calls of its own phase.
 */
#include "GameCore/events/OnApplicationPauseSceneEvent.h"
#include "GameCore/events/OnAwakeSceneEvent.h"
#include "GameCore/events/OnClickSceneEvent.h"
#include "GameCore/events/OnDisabeSceneEvent.h"
#include "GameCore/events/OnEnableSceneEvent.h"
#include "GameCore/events/OnStartOnAwakeActions.h"
#include "GameCore/events/OnStartSceneEvent.h"
#include "GameCore/events/SceneEventRaiser.h"
#include "RuntimeFixture.h"
#include "engine/core/Entity.h"
#include "engine/ui/PointerEvents.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace GameCore;
using Engine::Entity;

namespace {

class LifecycleSceneEventsTest : public Engine::Testing::RuntimeFixture {
protected:
    // A listener that records `tag` on `calls`. The list is shared with the listeners because the runtime
    // (torn down after this fixture's members) still disables the components.
    auto Record(const std::string& tag) {
        // The lambda copies both the shared pointer and the tag, so it owns all that it touches
        // and refers to nothing in the fixture.
        return [list = callList, tag] { list->push_back(tag); };
    }
    // Has to be declared before calls: members are initialised in declaration order, and the
    // reference below binds to the vector created here. Clearing calls empties the same vector the
    // listeners write to; replacing callList would separate the two.
    std::shared_ptr<std::vector<std::string>> callList = std::make_shared<std::vector<std::string>>();
    std::vector<std::string>& calls = *callList;
};

TEST_F(LifecycleSceneEventsTest, EachHookComponentFiresAtItsHookOnly) {
    Entity* entity = Entity::Create("Hooks");
    // Without this the awake and enable hooks could run inside AddComponent, before the listener
    // on the next call of the chain is attached.
    entity->SetActive(false);
    entity->AddComponent<OnAwakeSceneEvent>()->OnAwake.AddListener(Record("awake"));
    entity->AddComponent<OnStartSceneEvent>()->OnStart.AddListener(Record("start"));
    entity->AddComponent<OnEnableSceneEvent>()->onEnable.AddListener(Record("enable"));
    entity->AddComponent<OnDisabeSceneEvent>()->onDisable.AddListener(Record("disable"));
    auto* both = entity->AddComponent<OnStartOnAwakeActions>();
    both->OnAwake.AddListener(Record("both awake"));
    both->OnStart.AddListener(Record("both start"));
    EXPECT_TRUE(calls.empty());

    entity->SetActive(true);
    // Components are brought up one after another in the order they were added, awake and enable
    // together. If all awakes ran first, "both awake" would come before "enable".
    EXPECT_EQ(calls, (std::vector<std::string>{"awake", "enable", "both awake"}));

    // Start runs on the first frame, once; enable and disable run at every change.
    calls.clear();
    // Two frames rather than one, so that a start repeated on the second frame would show up as an
    // extra tag.
    Step(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "both start"}));
    calls.clear();
    entity->SetActive(false);
    entity->SetActive(true);
    // The frame after switching off and on shows that neither awake nor start runs a second time.
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"disable", "enable"}));
    EXPECT_TRUE(log().entries().empty()); // no debug flag, no line
}

TEST_F(LifecycleSceneEventsTest, ApplicationPauseForwardsTheFlagAndAccumulatesItsDebugText) {
    Entity* entity = Entity::Create("Pauser");
    auto* pause = entity->AddComponent<OnApplicationPauseSceneEvent>();
    std::vector<bool> flags;
    pause->onApplicationPause.AddListener([&](bool paused) { flags.push_back(paused); });
    runtime().SetPaused(true);
    runtime().SetPaused(false);
    EXPECT_EQ(flags, (std::vector<bool>{true, false}));
    // The text is gathered under the debug flag alone; the two forwarded changes above left it
    // empty.
    EXPECT_TRUE(pause->log.empty());

    pause->debug = true;
    runtime().SetPaused(true);
    runtime().SetPaused(false);
    ASSERT_EQ(log().entries().size(), 2u);
    // The second line repeats the first: the text is accumulated over the run.
    const std::string& first = log().entries()[0].message;
    // The second entry has to begin with the whole of the first, and the component's own log then
    // equals that latest, longest entry.
    EXPECT_EQ(log().entries()[1].message.substr(0, first.size()), first);
    EXPECT_EQ(pause->log, log().entries()[1].message);
}

TEST_F(LifecycleSceneEventsTest, RaiserAndClick) {
    Entity* button = Entity::Create("Button");
    auto* raiser = button->AddComponent<SceneEventRaiser>();
    raiser->_onEvent.AddListener(Record("raised"));
    raiser->Invoke();
    EXPECT_EQ(calls, std::vector<std::string>{"raised"});

    calls.clear();
    auto* click = button->AddComponent<OnClickSceneEvent>();
    Entity* clicked = nullptr;
    click->_onClick.AddListener(Record("click"));
    // The list is held by shared pointer like in Record, while clicked is a local taken by
    // reference and is written during the click below.
    click->_onClickWithEntity.AddListener([&, list = callList](Entity* e) {
        list->push_back("with entity");
        clicked = e;
    });
    // The result is the number of handlers reached. SceneEventRaiser sits on the same entity but
    // is not counted, so the answer is 1; with the click component disabled it drops to 0.
    EXPECT_EQ(Engine::PointerEvents::Click(*button), 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"click", "with entity"}));
    EXPECT_EQ(clicked, button);

    // A disabled component is not a live handler.
    calls.clear();
    click->SetEnabled(false);
    EXPECT_EQ(Engine::PointerEvents::Click(*button), 0);
    EXPECT_TRUE(calls.empty());
}

} // namespace
