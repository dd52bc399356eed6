/*
 * Checks the small mission box in three ways: fed by a task's game events, animated on its own,
 * and running inside the sample content. In the first test a task raises an event asset, a
 * listener on the box's entity hears it and hands the task to UpdateTask(), which refreshes icon,
 * text and fill. The entities are kept inactive while they are wired up, so that enabling them
 * finds the references and listeners in place.
 */
#include "missions/hud/MissionMiniBox.h"

#include "GameCore/tweens/ImageFillProgressor.h"
#include "RuntimeFixture.h"
#include "engine/media/Sprite.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "missions/flow/AMonoTask.h"
#include "missions/hud/MissionMiniBoxTweenAimation.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Engine;
using namespace QuestEngine;

namespace {

// A task that counts to `target`, reporting progress on every step.
class CountingTask : public AMonoTask {
public:
    [[nodiscard]] float progress() override { return float(count) / float(target); }
    // ForwardProgress() comes last because listeners read the task while it runs: the count and
    // the description must already be the new ones, or the box would show the previous step's
    // text.
    void Add() {
        ++count;
        SetShortDescription("Collect berries " + std::to_string(count) + "/" + std::to_string(target));
        ForwardProgress();
    }
    int count = 0;
    int target = 4;
};

class MiniBox : public Testing::RuntimeFixture {};

TEST_F(MiniBox, FollowsATaskThroughItsGameEvents) {
    Entity* hud = Entity::CreateWith<RectTransform>("MissionMiniBox");
    auto* icon = Entity::CreateWith<RectTransform>("Icon", hud)->AddComponent<Image>();
    auto* text = Entity::CreateWith<RectTransform>("Text", hud)->AddComponent<RichLabel>();
    Entity* holder = Entity::CreateWith<RectTransform>("Progress", hud);
    auto* fill = holder->AddComponent<Image>();
    holder->AddComponent<GameCore::ImageFillProgressor>()->_image = fill;
    // Inactive until the box has its holder, icon and text assigned.
    hud->SetActive(false);
    auto* box = hud->AddComponent<MissionMiniBox>();
    box->_progressHolder = holder;
    box->_icon = icon;
    box->_text = text;
    hud->SetActive(true);

    // The task's own game events, heard by listeners that pass the task to the box.
    Runtime& run = runtime();
    Entity* taskEntity = Entity::Create("Berries");
    taskEntity->SetActive(false);
    auto* task = taskEntity->AddComponent<CountingTask>();
    task->_icon = Sprite::Create(nullptr, Rect(0, 0, 16, 16), "Berry");
    // Each of the task's four events gets its own asset and its own listener, and all four lead to
    // the same UpdateTask() call.
    for (Ref<GameEventITask>* event : {&task->_onTaskStartedGameEvent, &task->_onTaskProgressGameEvent,
                                       &task->_onTaskCompleteGameEvent, &task->_onTaskConfirmedGameEvent}) {
        *event = run.CreateAsset<GameEventITask>("TaskEvent");
        // The entity is active by now, so the listener is enabled as soon as it is added, while
        // its Event is still empty; hence the switch off and on below.
        auto* listener = hud->AddComponent<GameEventListenerITask>();
        listener->Event = *event;
        listener->Responce.AddListener([box](ITask* shown) { box->UpdateTask(shown); });
        listener->SetEnabled(false); // registers again with its event set
        listener->SetEnabled(true);
    }

    task->StartTask();
    EXPECT_EQ(icon->sprite(), task->_icon.get());
    EXPECT_EQ(fill->fillAmount(), 0);
    // One, two and three of four berries. The loop stops one short of the target, so the task is
    // still in progress when the text is checked.
    const float expected[] = {0.25f, 0.5f, 0.75f};
    for (float value : expected) {
        task->Add();
        EXPECT_FLOAT_EQ(fill->fillAmount(), value);
        EXPECT_EQ(text->text(), task->ShortDescription());
    }
    EXPECT_EQ(text->text(), "Collect berries 3/4");

    // No task: the box keeps what it shows.
    box->UpdateTask(nullptr);
    EXPECT_EQ(text->text(), "Collect berries 3/4");
}

TEST_F(MiniBox, PopsInOnEnableAndOutOnRequest) {
    Entity* entity = Entity::CreateWith<RectTransform>("Box");
    // Kept inactive so that both listeners are attached before the first enabling starts the
    // opening animation.
    entity->SetActive(false);
    auto* animation = entity->AddComponent<MissionMiniBoxTweenAimation>();
    std::vector<std::string> events;
    animation->_onOpenComplete.AddListener([&] { events.push_back("open"); });
    animation->_onCloseComplete.AddListener([&] { events.push_back("close"); });
    auto x = [&] { return entity->transform().localScale().x; };

    entity->SetActive(true);
    EXPECT_EQ(x(), 0);
    // Two frames of 0.1 s bring the scale halfway and two more complete it, so opening takes up to
    // 0.4 s.
    Step(2, 0.1f);
    EXPECT_NEAR(x(), 0.5f, 1e-5f);
    Step(2, 0.1f);
    EXPECT_FLOAT_EQ(x(), 1);
    animation->CloseAnimation();
    Step(2, 0.1f);
    // Opening again drops the close under way: only the open reports.
    animation->OpenAnimation();
    // Four frames are enough for a full opening. The close was interrupted after 0.2 s, and its
    // callback must not fire during this time either.
    Step(4, 0.1f);
    EXPECT_FLOAT_EQ(x(), 1);
    EXPECT_EQ(events, (std::vector<std::string>{"open", "open"}));
}

TEST_F(MiniBox, TheSampleWorldShowsItsRunningTask) {
    // Starts the runtime on the content directory, so the scene and its assets come from disk
    // instead of being made in code.
    StartRuntime((Testing::SourceDir() / "content").string());
    ASSERT_TRUE(runtime().LoadScene("Game"));
    // Thirty frames at 60 per second are half a second, longer than the pop-in, so the scale check
    // at the end sees the finished animation.
    Step(30, 1.0f / 60);
    Entity* box = Entity::FindByName("MissionMiniBox");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Find("Text")->GetComponent<RichLabel>()->text(),
              "Collect apples 0/3"); // the first story mission
    EXPECT_NE(box->Find("Icon")->GetComponent<Image>()->sprite(), nullptr);
    EXPECT_FLOAT_EQ(box->Find("Progress")->GetComponent<Image>()->fillAmount(), 0);
    EXPECT_FLOAT_EQ(box->transform().localScale().x, 1); // popped in
}

} // namespace
