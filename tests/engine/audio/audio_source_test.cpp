/*
 * Tests audio sources against a backend that records calls. SetUp hands that backend to the audio
 * output, builds a Master group with Sfx at -6 dB below it, and routes one source into Sfx. The
 * tests play, stop or change the mixer, then read the recorded plays, stops and gains. Time moves
 * on through stepped frames of a given length, which is how a clip comes to its end.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/scene/scene_object.h"
#include "tests/support/engine_test.h"

namespace {

using lexiburst::test::EngineTest;

// With 1000 samples a second and one channel, the sample count follows from the length: 0.5 s
// makes 500 samples.
std::shared_ptr<engine::AudioClip> Clip(const std::string& name, float seconds) {
    return engine::AudioClip::FromSamples(name, 1000, 1, std::vector<std::int16_t>(static_cast<std::size_t>(seconds * 1000), 100));
}

class AudioSourceTest : public EngineTest {
protected:
    void SetUp() override {
        auto backend = std::make_unique<engine::RecordingAudioBackend>();
        // Taken before the move, which leaves backend empty. The output owns the object from then
        // on, so this pointer is good for as long as that backend stays installed.
        recording = backend.get();
        engine::AudioOutput::SetBackend(std::move(backend));
        mixer = engine::AudioMixer::Create("Game");
        master = mixer->AddGroup("Master", nullptr, "MasterVolume");
        sfx = mixer->AddGroup("Sfx", master, "SfxVolume", -6.0f);
        source = engine::SceneObject::Create("SfxSource")->AddComponent<engine::AudioSource>();
        // Keeps the source from starting by itself, which could add a play and shift the indexes
        // that the tests use.
        source->playOnAwake = false;
        source->outputAudioMixerGroup = sfx;
    }

    engine::RecordingAudioBackend* recording = nullptr;
    std::shared_ptr<engine::AudioMixer> mixer;
    std::shared_ptr<engine::AudioMixerGroup> master, sfx;
    engine::AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, OneShotsOverlapAtVolumeTimesScaleTimesGroupGain) {
    source->volume = 0.5f;
    source->PlayOneShot(Clip("a", 0.2f), 0.5f);
    source->PlayOneShot(Clip("b", 0.2f));
    ASSERT_EQ(recording->plays.size(), 2u);
    EXPECT_EQ(recording->PlayedClips(), (std::vector<std::string>{"a", "b"}));
    // The second one-shot must not cut off the first, unlike a second Play.
    EXPECT_TRUE(recording->stops.empty());
    EXPECT_EQ(recording->plays[0].source, "SfxSource");
    EXPECT_EQ(recording->plays[0].group, "Sfx");
    EXPECT_FALSE(recording->plays[0].loop);
    // Volume 0.5 times scale 0.5 gives 0.25, times the group's 0.501 for -6 dB. The second shot
    // was given no scale and so plays at 0.5 * 0.501.
    EXPECT_NEAR(recording->plays[0].gain, 0.25f * 0.501f, 0.001f);
    EXPECT_NEAR(recording->plays[1].gain, 0.5f * 0.501f, 0.001f);
    EXPECT_NE(recording->plays[0].voice, recording->plays[1].voice);
}

TEST_F(AudioSourceTest, APlayedClipReplacesTheLastAndLoopsWhenAsked) {
    source->clip = Clip("music1", 1.0f);
    source->loop = true;
    source->Play();
    source->clip = Clip("music2", 1.0f);
    source->Play();
    ASSERT_EQ(recording->plays.size(), 2u);
    EXPECT_TRUE(recording->plays[1].loop);
    // Play ends the voice of the earlier clip, so exactly that one voice is in the list.
    EXPECT_EQ(recording->stops, (std::vector<engine::AudioVoiceId>{recording->plays[0].voice}));
    EXPECT_EQ(source->clipName(), "music2");
}

TEST_F(AudioSourceTest, StopEndsTheClipAndItsOneShots) {
    source->clip = Clip("music", 1.0f);
    source->Play();
    source->PlayOneShot(Clip("pop", 1.0f));
    source->Stop();
    // One stop is for the clip's voice and one for the one-shot's.
    EXPECT_EQ(recording->stops.size(), 2u);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, AMixerChangeReachesWhatIsPlaying) {
    source->clip = Clip("music", 10.0f);
    source->loop = true;
    source->Play();
    const auto voice = recording->plays[0].voice;
    EXPECT_TRUE(mixer->SetFloat("SfxVolume", -80.0f));
    // Read without stepping a frame, so a mixer change has to reach the running voice within
    // SetFloat itself.
    EXPECT_EQ(recording->GainOf(voice), 0.0f);
    EXPECT_TRUE(mixer->SetFloat("SfxVolume", 0.0f));
    // Sfx now stands at 0 dB and Master was never turned down, so the whole chain gives 1.
    EXPECT_FLOAT_EQ(recording->GainOf(voice), 1.0f);
    // A muted source is silent too, from its next frame.
    source->mute = true;
    StepFrame();
    EXPECT_EQ(recording->GainOf(voice), 0.0f);
}

TEST_F(AudioSourceTest, ASourceReportsPlayingUntilItsClipsLengthHasPassed) {
    source->clip = Clip("land", 0.5f);
    source->Play();
    // Quarters are exact in binary, so two steps add up to the clip's 0.5 s with no rounding
    // error. At exactly the full length the source already counts as finished.
    StepFrame(0.25);
    EXPECT_TRUE(source->isPlaying());
    StepFrame(0.25);
    EXPECT_FALSE(source->isPlaying());
    // Over: stopping it now sends nothing for the finished voice.
    source->Stop();
    EXPECT_TRUE(recording->stops.empty());
}

TEST_F(AudioSourceTest, ARestartStopsEverySourceAndReopensTheOutput) {
    source->clip = Clip("music", 10.0f);
    source->Play();
    engine::AudioOutput::Restart();
    EXPECT_EQ(recording->restarts, 1);
    EXPECT_FALSE(source->isPlaying());
    // The playing voice is stopped as part of the restart, so the source does not go on holding a
    // voice from before it.
    EXPECT_EQ(recording->stops.size(), 1u);

    recording->restartError = "device gone";
    try {
        engine::AudioOutput::Restart();
        // Without this line, a restart that did not throw would let the test pass.
        ADD_FAILURE() << "a failed restart must throw";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "[Audio] Cannot reopen the audio output: device gone");
    }
}

TEST_F(AudioSourceTest, ADestroyedSourceIsNoLongerReachedByMixerChanges) {
    source->clip = Clip("music", 10.0f);
    source->Play();
    engine::Destroy(source->sceneObject());
    StepFrame();
    // Counted after the frame has passed, so gain changes sent while the source was being
    // destroyed do not blur the comparison.
    const auto changes = recording->gainChanges.size();
    EXPECT_TRUE(mixer->SetFloat("SfxVolume", -20.0f));
    EXPECT_EQ(recording->gainChanges.size(), changes);
}

}  // namespace
