/*
 * Plays a pooled sound through the action and steps the runtime to see when the sound object goes
 * back. The tests build the action with a completion counter attached, play it at the fixture's
 * holder entity and find the sound object under the pool's "Sound" parent. Completion belongs to
 * the timed cleanup, so an early return or a failed play leaves the counter at zero.
 */
#include "GameCore/actions/PlayAudodestructSoundAction.h"

#include "GameCore/pool/PoolTestWorld.h"
#include "engine/media/AudioSource.h"

using namespace GameCore;

namespace {

class PlayAudodestructSoundActionTest : public GameCore::Testing::PoolTestWorld {
protected:
    PlayAudodestructSoundAction* Action() {
        auto* action = runtime().CreateAsset<PlayAudodestructSoundAction>("Chime");
        // The clip lasts one second, which the step counts below depend on. The key is left at its
        // default, and the tests expect that to be "Sound".
        action->clip = Engine::AudioClip::Create("Chime", 1.0f);
        action->pool = &variable();
        action->_onComplete.AddListener([this] { ++completed; });
        return action;
    }
    int completed = 0;
};

// The cleanup waits the clip's length in scaled time: at half speed, a 1 s clip returns its sound
// object after 2 s of real time.
TEST_F(PlayAudodestructSoundActionTest, PlaysAtTheEntityAndReturnsAfterTheClipInScaledTime) {
    PlayAudodestructSoundAction* action = Action();
    Engine::Time::SetTimeScale(0.5f);
    action->Play(&holder());
    SpawnedObject* sound = pool().Parents().at("Sound")->GetChild(0).GetComponent<SpawnedObject>();
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(sound->entity().activeSelf());
    EXPECT_EQ(sound->position(), Engine::Vector3(5, 5, 5));
    auto* source = sound->GetComponent<Engine::AudioSource>();
    EXPECT_EQ(source->clip(), action->clip.get());
    EXPECT_EQ(source->spatialBlend(), 1);
    EXPECT_TRUE(source->isPlaying());

    Step(95, 0.02f); // 1.9 s real, 0.95 s scaled
    EXPECT_TRUE(sound->entity().activeSelf());
    EXPECT_EQ(completed, 0);
    // 95 + 6 steps make 2.02 s real, 1.01 s scaled: just past the end of the clip.
    Step(6, 0.02f);
    EXPECT_FALSE(sound->entity().activeSelf());
    EXPECT_TRUE(sound->isFree());
    EXPECT_EQ(completed, 1);

    action->_3D = false;
    // `source` still points into the returned object, so seeing the new blend through it shows
    // that this call took the same object again.
    action->Play(&holder());
    EXPECT_EQ(source->spatialBlend(), 0) << "the same sound object is reused";
}

TEST_F(PlayAudodestructSoundActionTest, ReturningEarlyCancelsTheCleanup) {
    PlayAudodestructSoundAction* action = Action();
    action->Play(&holder());
    SpawnedObject* sound = pool().Parents().at("Sound")->GetChild(0).GetComponent<SpawnedObject>();
    sound->PushToPool();
    // 60 steps of 0.02 s are 1.2 s, longer than the 1 s clip, so a cleanup still pending would
    // have raised the counter.
    Step(60, 0.02f);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(pool().FreeCount("Sound"), 1);
}

TEST_F(PlayAudodestructSoundActionTest, ObjectsThatCannotPlayAreReportedAndReturned) {
    PlayAudodestructSoundAction* action = Action();
    // "Sound" now makes objects without an audio source.
    pool().data->Settings[2].Template = pool().data->Settings[0].Template;
    pool().data->RebuildDictionary();
    action->Play(&holder());
    EXPECT_TRUE(log().Contains("has no AudioSource"));
    EXPECT_EQ(pool().FreeCount("Sound"), 1);
    EXPECT_FALSE(pool().Parents().at("Sound")->GetChild(0).entity().activeSelf());

    log().Clear();
    action->pool = nullptr;
    // The log was cleared, so the message can only come from this call.
    action->Play(&holder());
    EXPECT_TRUE(log().Contains("the pool gave no instance for the key \"Sound\""));
    Step(60, 0.02f);
    EXPECT_EQ(completed, 0);
}

} // namespace
