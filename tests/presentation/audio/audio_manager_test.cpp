/*
 * Exercises playback from the play commands through the audio manager to a recording back-end,
 * which notes plays, stops and gains. The rig sets up the manager, mixer layout and sound database
 * before each test, and the tests then read the back-end's records, the mixer's parameters and the
 * stored settings. Mutes live both in the mixer and in the stored settings, so a toggle is checked
 * in both. Tests that destroy the manager must assign its replacement to rig.manager before they
 * use that pointer again.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/storage/stored_settings.h"
#include "engine/scene/scene_object.h"
#include "foundation/settings/stored_settings_service.h"
#include "presentation/audio/play_sound_config_ctrl.h"
#include "presentation/audio/reset_audio_settings_cmd.h"
#include "tests/presentation/audio/sound_test_rig.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

class AudioManagerTest : public test::EngineTest {
protected:
    // Stored mutes are applied in the manager's first frame, so that frame is stepped here and the
    // tests start from a settled mixer.
    void SetUp() override {
        rig.Install();
        StepFrame();  // the manager's first frame
    }

    float MixerValue(const char* parameter) const {
        float value = 0.0f;
        // An unknown parameter fails the test here but does not end it, as this is an EXPECT.
        EXPECT_TRUE(rig.manager->gameMixer->GetFloat(parameter, value));
        return value;
    }

    test::SoundTestRig rig;
};

TEST_F(AudioManagerTest, AOneShotIsDebouncedOnUnscaledTime) {
    auto config = rig.AddConfig("pop");
    config->debounceTime = 0.1f;
    engine::Time::timeScale = 0.0f;  // the game's clock stands still; the debounce does not
    PlaySoundCmd::Execute(config);
    StepFrame(0.05);
    // Only 0.05 s have passed, less than the 0.1 s debounce, so this play is dropped. It must not
    // restart the window either: the next play comes 0.07 s after this one but 0.12 s after the
    // first, and is heard.
    PlaySoundCmd::Execute(config);
    EXPECT_EQ(rig.Played(), (std::vector<std::string>{"pop"}));
    StepFrame(0.07);  // 0.12 s after the first
    PlaySoundCmd::Execute(config);
    EXPECT_EQ(rig.Played(), (std::vector<std::string>{"pop", "pop"}));
}

TEST_F(AudioManagerTest, OneShotsOverlapOnTheMappedSourceAtTheConfigsVolume) {
    auto config = rig.AddConfig("clink");
    config->volume = 0.5f;
    PlaySoundCmd::Execute(config);
    // With the debounce time left at its default, a second play in the same frame is not held
    // back.
    PlaySoundCmd::Execute(config);
    ASSERT_EQ(rig.backend->plays.size(), 2u);
    // No stop was recorded, so the second play did not cut off the first.
    EXPECT_TRUE(rig.backend->stops.empty());
    EXPECT_EQ(rig.backend->plays[0].source, "SfxSource");
    EXPECT_EQ(rig.backend->plays[0].group, "Sfx");
    // As a linear factor -3 dB is 10^(-3/20) = 0.708, and the config's 0.5 multiplies it to about
    // 0.354. Master sits at 0 dB and changes nothing.
    EXPECT_NEAR(rig.backend->plays[0].gain, 0.5f * 0.708f, 0.001f);  // -3 dB
}

TEST_F(AudioManagerTest, SingleModeReplacesTheSourcesClipAndSetsItsLoop) {
    auto first = rig.AddConfig("theme", "Music", SoundPlaybackMode::Single);
    first->loop = true;
    first->volume = 0.8f;
    first->debounceTime = 10.0f;  // single mode is never debounced
    auto second = rig.AddConfig("finale", "Music", SoundPlaybackMode::Single);
    PlaySoundCmd::Execute(first);
    PlaySoundCmd::Execute(first);
    PlaySoundCmd::Execute(second);
    EXPECT_EQ(rig.Played(), (std::vector<std::string>{"theme", "theme", "finale"}));
    EXPECT_TRUE(rig.backend->plays[0].loop);
    EXPECT_FALSE(rig.backend->plays[2].loop);
    // In single mode a new play stops the voice before it, even for the same config. Three plays
    // therefore leave two stops, and only the third voice goes on.
    EXPECT_EQ(rig.backend->stops, (std::vector<engine::AudioVoiceId>{rig.backend->plays[0].voice,
                                                                      rig.backend->plays[1].voice}));
    engine::AudioSource* music = rig.manager->FindMapping("Music")->source.Get();
    // The source takes its settings from the latest config. The second one has the defaults, so
    // neither the loop nor the 0.8 volume of the first may remain.
    EXPECT_EQ(music->clipName(), "finale");
    EXPECT_FALSE(music->loop);
    EXPECT_FLOAT_EQ(music->volume, 1.0f);

    rig.manager->StopSoundConfigPlaying(second);
    EXPECT_FALSE(music->isPlaying());
}

TEST_F(AudioManagerTest, WhatCannotPlayIsSilentWithoutALog) {
    auto unmapped = rig.AddConfig("lost", "Voices");
    auto noOutput = rig.AddConfig("quiet", "");
    auto noClips = rig.AddConfig("empty");
    noClips->clips.clear();
    PlaySoundCmd::Execute(unmapped);
    PlaySoundCmd::Execute(noOutput);
    PlaySoundCmd::Execute(noClips);
    // The typed null selects the overload that takes a config rather than the one that takes an
    // id.
    PlaySoundCmd::Execute(std::shared_ptr<SoundConfig>());
    PlaySoundCmd::Execute("no-such-id");
    PlaySoundCmd::Execute("");
    EXPECT_TRUE(rig.backend->plays.empty());
    // An entry of any level would fail this, so none of the cases above may even warn.
    EXPECT_TRUE(log().Entries().empty());
}

TEST_F(AudioManagerTest, PlayingByIdFindsTheDatabaseOnceAndAgainWhenItIsGone) {
    rig.AddConfig("flip");
    PlaySoundCmd::Execute("FLIP");  // ids ignore case
    // The holder no longer lists it, but the command holds on to it.
    rig.databases->visualDatabase.clear();
    // A fresh search of the holder would find nothing now, so this play shows that the database
    // found earlier is reused.
    PlaySoundCmd::Execute("flip");
    EXPECT_EQ(rig.Played(), (std::vector<std::string>{"flip", "flip"}));
    // Dropped by everyone, it is looked up again: there is none now.
    rig.soundDatabase.reset();
    // The rig held the last strong reference. Had the command kept one of its own, the database
    // would still be alive and a third play would be recorded.
    PlaySoundCmd::Execute("flip");
    EXPECT_EQ(rig.backend->plays.size(), 2u);
}

TEST_F(AudioManagerTest, TheManagerIsFoundAgainOnceTheCachedOneIsGone) {
    auto config = rig.AddConfig("flip");
    PlaySoundCmd::Execute(config);
    engine::Destroy(rig.manager->sceneObject());
    // Lets the destruction take effect before the next play looks for a manager.
    StepFrame();
    PlaySoundCmd::Execute(config);
    // Without a manager the play is simply dropped, and it is not queued for the next one.
    EXPECT_EQ(rig.backend->plays.size(), 1u);
    rig.manager = AudioLayout::CreateAudioManager(engine::ParseJson(test::SoundTestRig::Layout), "test layout");
    // Nothing tells the command about the new manager, so it has to look for one again on this
    // play.
    PlaySoundCmd::Execute(config);
    EXPECT_EQ(rig.backend->plays.size(), 2u);
}

TEST_F(AudioManagerTest, TogglingTwiceReturnsToUnmutedAndStoresIt) {
    EXPECT_FALSE(rig.manager->GetAudioMixerGroupMuted("Sfx"));
    // The toggle returns the new state, so true means that the group is muted now.
    EXPECT_TRUE(rig.manager->ToggleAudioMixerGroup("Sfx"));
    EXPECT_TRUE(StoredSettingsService::GetBool("Audio_MixerGroup_Mute_Sfx"));
    // A mute writes -80 dB to the group's parameter. Unmuting goes back to the group's volume from
    // the layout, here -3 dB, and not to 0.
    EXPECT_EQ(MixerValue("SfxVolume"), -80.0f);
    EXPECT_FALSE(rig.manager->ToggleAudioMixerGroup("Sfx"));
    EXPECT_FALSE(rig.manager->GetAudioMixerGroupMuted("Sfx"));
    EXPECT_TRUE(engine::StoredSettings::HasKey("Audio_MixerGroup_Mute_Sfx"));
    // The fallback is true, so a false result can only come from the stored value and not from a
    // missing key.
    EXPECT_FALSE(StoredSettingsService::GetBool("Audio_MixerGroup_Mute_Sfx", true));
    EXPECT_EQ(MixerValue("SfxVolume"), -3.0f);
    // An identifier with no mapping is never muted and stores nothing.
    EXPECT_FALSE(rig.manager->ToggleAudioMixerGroup("Voices"));
    EXPECT_FALSE(engine::StoredSettings::HasKey("Audio_MixerGroup_Mute_Voices"));
}

TEST_F(AudioManagerTest, AMutedGroupSilencesWhatPlaysThroughItAlready) {
    auto theme = rig.AddConfig("theme", "Music", SoundPlaybackMode::Single);
    theme->loop = true;
    PlaySoundCmd::Execute(theme);
    const auto voice = rig.backend->plays[0].voice;
    rig.manager->SetAudioMixerGroupMuted("Music", true);
    // The voice was started before the mute, so the change has to reach it through its mixer group
    // and not just at the next play.
    EXPECT_EQ(rig.backend->GainOf(voice), 0.0f);
    rig.manager->SetAudioMixerGroupMuted("Music", false);
    // The gain returns to 10^(-6/20) = 0.501, the Music group's own level.
    EXPECT_NEAR(rig.backend->GainOf(voice), 0.501f, 0.001f);  // -6 dB
}

TEST_F(AudioManagerTest, AMutedGroupStaysMutedFromTheFirstFrameOfTheNextRun) {
    rig.manager->SetAudioMixerGroupMuted("Sfx", true);
    engine::Engine::Shutdown();
    // The new run uses the same data directory, which is how the stored mute carries over while
    // the manager and mixer are built afresh.
    engine::Engine::Start({std::make_shared<engine::ManualClock>(), dataDir(), test::TestEnvironment::ResourceRoot()});
    // Replaces the rig's pointers into the engine that was shut down; they must not be used before
    // this.
    rig.Install();
    EXPECT_EQ(MixerValue("SfxVolume"), -3.0f) << "the mute is applied on the first frame, not before";
    StepFrame();
    EXPECT_EQ(MixerValue("SfxVolume"), -80.0f);
    EXPECT_TRUE(rig.manager->GetAudioMixerGroupMuted("Sfx"));
    EXPECT_EQ(MixerValue("MusicVolume"), -6.0f);
    rig.manager->SetAudioMixerGroupMuted("Sfx", false);
    // Had the default volume been read after the mute was applied, unmuting would restore -80
    // instead of -3.
    EXPECT_EQ(MixerValue("SfxVolume"), -3.0f);
}

TEST_F(AudioManagerTest, ALaterMappingReplacesAnEarlierOneOfTheSameIdentifier) {
    // The first manager is removed so that the play below can only find the new one.
    engine::Destroy(rig.manager->sceneObject());
    StepFrame();
    auto layout = engine::ParseJson(test::SoundTestRig::Layout);
    // This entry comes last in the list and points the identifier Sfx at the Music group, so it
    // wins over the layout's own Sfx entry.
    layout["sources"].push_back({{"identifier", "Sfx"}, {"mixerGroup", "Music"}, {"mixerVolumeKey", "MusicVolume"}});
    rig.manager = AudioLayout::CreateAudioManager(layout, "test layout");
    EXPECT_EQ(rig.manager->FindMapping("Sfx")->mixerGroup->name, "Music");
    // The default volume follows the new entry too: Music's -6 dB, not Sfx's -3 dB.
    EXPECT_EQ(rig.manager->FindMapping("Sfx")->defaultVolume, -6.0f);
    PlaySoundCmd::Execute(rig.AddConfig("pop"));
    EXPECT_EQ(rig.backend->plays.at(0).group, "Music");
}

TEST_F(AudioManagerTest, ABrokenLayoutIsLoggedAndEverySoundIsSilent) {
    engine::Destroy(rig.manager->sceneObject());
    StepFrame();
    rig.manager = AudioLayout::CreateAudioManager(engine::ParseJson(R"({"mixer": {"groups": []}})"), "bad layout");
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "[Audio] bad layout: no \"sources\" array; sounds are off"));
    // The fault is reported when the layout is read; a later play has no source to use and does
    // not reach the back-end.
    PlaySoundCmd::Execute(rig.AddConfig("pop"));
    EXPECT_TRUE(rig.backend->plays.empty());
}

TEST_F(AudioManagerTest, ARestartOfTheOutputStopsTheSourcesAndAFailureIsLogged) {
    auto theme = rig.AddConfig("theme", "Music", SoundPlaybackMode::Single);
    PlaySoundCmd::Execute(theme);
    ResetAudioSettingsCmd::Execute();
    EXPECT_EQ(rig.backend->restarts, 1);
    EXPECT_FALSE(rig.manager->FindMapping("Music")->source->isPlaying());
    // Makes the next restart fail. The command turns the failure into a log entry, so Execute()
    // still returns normally.
    rig.backend->restartError = "device lost";
    ResetAudioSettingsCmd::Execute();
    EXPECT_TRUE(log().Contains(engine::LogLevel::Exception,
                               "ResetAudioSettingsCmd: [Audio] Cannot reopen the audio output: device lost"));
}

TEST_F(AudioManagerTest, APlaySoundConfigCtrlPlaysOnEnableAndStopsItsMusic) {
    auto theme = rig.AddConfig("theme", "Music", SoundPlaybackMode::Single);
    rig.AddConfig("pop");
    auto* object = engine::SceneObject::Create("Button");
    // The object stays inactive until both fields are set, since enabling it is what plays the
    // config.
    object->SetActive(false);
    auto* ctrl = object->AddComponent<PlaySoundConfigCtrl>();
    ctrl->soundConfig = theme;
    ctrl->playOnEnable = true;
    object->SetActive(true);
    ctrl->Play("pop");
    EXPECT_EQ(rig.Played(), (std::vector<std::string>{"theme", "pop"}));
    // The sound played by id in between does not change what is stopped: it is still the source of
    // the ctrl's own config.
    ctrl->StopMusic();
    EXPECT_FALSE(rig.manager->FindMapping("Music")->source->isPlaying());
}

}  // namespace
}  // namespace lexiburst
