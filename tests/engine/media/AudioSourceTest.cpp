/*
 * Checks when an AudioSource counts as playing, using frames of fixed length instead of real sound
 * output. Most tests create clips in code, start them and advance the runtime with Step, then read
 * the playing state, the position and the one-shot list. The last test loads clips and a mixer
 * from a content folder, where the scene itself starts the source.
 */
#include "engine/media/AudioSource.h"

#include "engine/core/Entity.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioMixer.h"
#include "engine/media/internal/AudioSystem.h"
#include "engine/runtime/Content.h"
#include "engine/runtime/Runtime.h"

#include <RuntimeFixture.h>
#include <gtest/gtest.h>

namespace Engine {
namespace {

class AudioSourceTest : public Testing::RuntimeFixture {
protected:
    // Builds a source that stays silent until the test starts it, as playing on awake is switched
    // off. The entity owns the source; the reference is valid only while that entity lives.
    AudioSource& NewSource(AudioClip* clip) {
        auto* source = Entity::Create("Speaker")->AddComponent<AudioSource>();
        source->SetPlayOnAwake(false);
        source->SetClip(clip);
        return *source;
    }
};

// Frames of 0.25 s (exact in binary) against a 1 s clip.
TEST_F(AudioSourceTest, PlaysForTheClipLengthAtItsPitch) {
    struct Case {
        const char* name;
        float pitch;
        bool loop;
        // Game time scale during the case; 0 stands for a paused game.
        float timeScale;
        int frames;
        bool playing;
        // Expected time() after the frames, in seconds of the clip; a source that has ended
        // reports 0.
        float position;
    };
    // Position is frames * 0.25 * pitch: one frame at pitch 2 gives 0.5, and ten looping frames
    // give 2.5, which wraps to 0.5. The row with time scale 0 still ends after four frames, so
    // sounds run on unscaled time. A pitch of 0 never reaches the end.
    const Case cases[] = {
        {"pitch 1, before the end", 1, false, 1, 3, true, 0.75f},
        {"pitch 1, at the end", 1, false, 1, 4, false, 0},
        {"pitch 2, half way in real time", 2, false, 1, 1, true, 0.5f},
        {"pitch 2, at the end", 2, false, 1, 2, false, 0},
        {"negative pitch plays as long", -1, false, 1, 4, false, 0},
        {"looping keeps playing", 1, true, 1, 10, true, 0.5f},
        {"a paused game keeps its sounds", 1, false, 0, 4, false, 0},
        {"pitch 0 holds the sound", 0, false, 1, 40, true, 0},
    };
    AudioClip* clip = AudioClip::Create("Roar", 1.0f);
    for (const Case& c : cases) {
        // Adds the name of the row to any failure inside the loop.
        SCOPED_TRACE(c.name);
        // Set for each row, so the pause of one case does not carry into the next.
        Time::SetTimeScale(c.timeScale);
        AudioSource& source = NewSource(clip);
        source.SetPitch(c.pitch);
        source.SetLoop(c.loop);
        source.Play();
        EXPECT_TRUE(source.isPlaying());
        Step(c.frames, 0.25f);
        EXPECT_EQ(source.isPlaying(), c.playing);
        EXPECT_FLOAT_EQ(source.time(), c.position);
    }
}

TEST_F(AudioSourceTest, OneShotsSoundOverTheClipWithoutReplacingIt) {
    AudioClip* music = AudioClip::Create("Music", 10);
    // Half a second, so each coin sounds for two frames of 0.25 s.
    AudioClip* coin = AudioClip::Create("Coin", 0.5f);
    AudioSource& source = NewSource(music);
    source.PlayOneShot(coin);
    source.PlayOneShot(coin, 0.3f);
    // Play was not called: one-shots alone make the source count as playing.
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(source.clip(), music);
    // Asserted because the next line indexes the second entry.
    ASSERT_EQ(source.oneShots().size(), 2u);
    EXPECT_FLOAT_EQ(source.oneShots()[1].volumeScale, 0.3f);

    Step(1, 0.25f);
    source.PlayOneShot(coin); // started a frame later, ends a frame later
    Step(1, 0.25f);
    // The first two coins have had their 0.5 s, while the third has one frame left.
    EXPECT_EQ(source.oneShots().size(), 1u);
    EXPECT_TRUE(source.isPlaying());
    Step(1, 0.25f);
    EXPECT_FALSE(source.isPlaying());
    // Counts the one-shots started, not those still sounding, so it stays at 3 with the list
    // empty.
    EXPECT_EQ(source.oneShotCount(), 3);

    // A null clip is not counted and only leaves a message in the log.
    source.PlayOneShot(nullptr);
    EXPECT_EQ(source.oneShotCount(), 3);
    EXPECT_TRUE(log().Contains("no clip"));
}

TEST_F(AudioSourceTest, StopDisableAndMissingClipSilenceTheSource) {
    AudioClip* clip = AudioClip::Create("Wind", 5);
    AudioSource& source = NewSource(clip);
    source.Play();
    source.PlayOneShot(clip);
    // Stop ends the one-shots together with the clip.
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(source.oneShots().empty());

    source.Play();
    // Disabling stops the sound, and Play on a disabled source is refused with a log message.
    source.SetEnabled(false);
    EXPECT_FALSE(source.isPlaying());
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(log().Contains("disabled"));

    source.SetEnabled(true);
    source.SetClip(nullptr);
    // The source is enabled again, so here it is the missing clip alone that keeps it silent.
    source.Play();
    EXPECT_FALSE(source.isPlaying());

    source.SetClip(clip);
    source.Play();
    // The source goes with its entity while still playing. The reference dangles from here on, so
    // only the system's count is read.
    DestroyImmediate(&source.entity());
    Step(1, 0.25f); // the system drops the destroyed source
    EXPECT_EQ(runtime().System<AudioSystem>().playingCount(), 0u);
}

TEST_F(AudioSourceTest, ClipsAndMixersLoadFromContent) {
    Testing::TempDir dir;
    dir.Write("project.json", R"({"scenes": ["Main"]})");
    // The scene names this asset by its path from the project root, while Resources::Load takes a
    // path below the Resources folder. Both leave out the file ending.
    dir.Write("Resources/Audio/Roar.asset.json", R"({"type": "Engine.AudioClip", "length": 1.5})");
    dir.Write("Resources/Audio/Master.asset.json",
              R"({"type": "Engine.AudioMixer", "parameters": [{"name": "MusicVolume", "value": -10}]})");
    dir.Write("scenes/Main.scene.json", R"({"entities": [{"name": "Wolf", "components": [
        {"type": "Engine.AudioSource", "clip": {"asset": "Resources/Audio/Roar"}, "volume": 3, "loop": false}]}]})");
    StartRuntime(dir.path().string());
    ASSERT_TRUE(runtime().LoadScene("Main"));

    auto* source = Entity::FindByName("Wolf")->GetComponent<AudioSource>();
    ASSERT_NE(source->clip(), nullptr);
    EXPECT_FLOAT_EQ(source->clip()->length(), 1.5f);
    EXPECT_FLOAT_EQ(source->volume(), 1); // clamped at load
    EXPECT_TRUE(source->isPlaying());     // plays on awake by default
    // Six frames of 0.25 s are exactly the 1.5 s of the clip.
    Step(6, 0.25f);
    EXPECT_FALSE(source->isPlaying());

    auto* mixer = Resources::Load<AudioMixer>("Audio/Master");
    ASSERT_NE(mixer, nullptr);
    float value = 0;
    // The value comes back through the reference; the return value tells whether the name was
    // found.
    ASSERT_TRUE(mixer->GetFloat("MusicVolume", value));
    EXPECT_FLOAT_EQ(value, -10);
    // SetFloat lays a value over the authored -10, and ClearFloat removes it again, so the
    // authored value shows through.
    EXPECT_TRUE(mixer->SetFloat("MusicVolume", -80));
    ASSERT_TRUE(mixer->GetFloat("MusicVolume", value));
    EXPECT_FLOAT_EQ(value, -80);
    EXPECT_TRUE(mixer->ClearFloat("MusicVolume"));
    ASSERT_TRUE(mixer->GetFloat("MusicVolume", value));
    EXPECT_FLOAT_EQ(value, -10);

    // A marker value, to show that a failed GetFloat leaves its output argument untouched.
    value = 42;
    EXPECT_FALSE(mixer->SetFloat("", 1));
    EXPECT_FALSE(mixer->SetFloat("", 1));
    EXPECT_FALSE(mixer->GetFloat("", value));
    EXPECT_FLOAT_EQ(value, 42);
    EXPECT_EQ(log().Messages(LogLevel::Warning).size(), 1u); // an unknown name is reported once
}

} // namespace
} // namespace Engine
