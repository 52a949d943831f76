#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/boot_scene.h"
#include "app/script_verbs.h"
#include "engine/core/application.h"
#include "engine/input/input_script.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/scene/scene_manager.h"
#include "mechanics/tutorial/tutorial_state.h"
#include "presentation/audio/audio_manager.h"
#include "tests/app/start_script.h"
#include "tests/support/engine_test.h"

namespace {

using lexiburst::test::EngineTest;

// The whole game from boot, its sound recorded: the board's reveal turns
// its tiles with the flip sound, through the Sfx group.
class GameplaySoundTest : public EngineTest {
protected:
    void SetUp() override {
        auto backend = std::make_unique<engine::RecordingAudioBackend>();
        recording = backend.get();
        engine::AudioOutput::SetBackend(std::move(backend));
        lexiburst::app::RegisterScenes(7);
        // A first start would play the tutorial: this one plays the first level.
        lexiburst::TutorialState::SetHasCompletedTutorial(true);
        engine::SceneManager::LoadScene(lexiburst::app::kBootSceneName);
        lexiburst::app::RegisterScriptVerbs();
        EXPECT_EQ(lexiburst::test::LoadScriptPastTheStart(), "");
    }

    bool Played(const std::string& clip) const {
        const auto clips = recording->PlayedClips();
        return std::find(clips.begin(), clips.end(), clip) != clips.end();
    }

    engine::RecordingAudioBackend* recording = nullptr;
};

TEST_F(GameplaySoundTest, TheBoardsRevealPlaysFlipSoundsThroughTheSfxGroup) {
    // Bounded in frames; the word lists load beside the game on a worker.
    ASSERT_TRUE(StepUntil([this] { return Played("Audio/tile_flip"); }, 20000));
    const auto flip = std::find_if(recording->plays.begin(), recording->plays.end(),
                                   [](const auto& play) { return play.clip->name == "Audio/tile_flip"; });
    EXPECT_EQ(flip->group, "Sfx");
    EXPECT_GT(flip->gain, 0.0f);
    // A whole board turns at once; the debounce keeps it to a few.
    StepFrames(60);
    const auto clips = recording->PlayedClips();
    EXPECT_LT(std::count(clips.begin(), clips.end(), "Audio/tile_flip"), 30);
}

}  // namespace

namespace {

// A word traced by script, as a player would: the growing trace climbs the
// drag ladder and the tiles that fall into the gap clink as they land.
TEST_F(GameplaySoundTest, ATracedWordClimbsTheDragLadderAndFallingTilesClink) {
    engine::Screen::width = 540;
    engine::Screen::height = 960;
    ASSERT_EQ(lexiburst::test::LoadScriptPastTheStart(lexiburst::test::TestEnvironment::SourceDir() /
                                                      "tests/app/play-a-word.script"),
              "");
    ASSERT_TRUE(StepUntil([] { return engine::InputScript::IsFinished(); }, 20000));
    EXPECT_EQ(engine::InputScript::RunError(), "");
    // Bounded in frames only: the refill letters come from a worker thread.
    ASSERT_TRUE(StepUntil([this] { return Played("Audio/tile_clink_1") || Played("Audio/tile_clink_2") ||
                                          Played("Audio/tile_clink_3"); }, 20000));
    const auto clips = recording->PlayedClips();
    const auto first = std::find(clips.begin(), clips.end(), "Audio/tile_drag_01");
    const auto second = std::find(clips.begin(), clips.end(), "Audio/tile_drag_02");
    const auto third = std::find(clips.begin(), clips.end(), "Audio/tile_drag_03");
    ASSERT_NE(third, clips.end());
    EXPECT_TRUE(first < second && second < third) << "the ladder rises as the trace grows";
}

}  // namespace

namespace {

// Music and taps from a start to the first level: the menu's loop on the
// Music group, the Play button's tap, then the level's own loop in its
// place; the sound switch's group (Master) silences the music with the rest.
TEST_F(GameplaySoundTest, TheMenuAndTheLevelLoopTheirMusicAndTheirButtonsTap) {
    ASSERT_TRUE(StepUntil([this] { return Played("Audio/music_play"); }, 20000));
    const auto& plays = recording->plays;
    auto find = [&](const std::string& clip) {
        return std::find_if(plays.begin(), plays.end(),
                            [&](const auto& play) { return play.clip && play.clip->name == clip; });
    };
    const auto menu = find("Audio/music_menu");
    ASSERT_NE(menu, plays.end());
    const auto tap = std::find_if(menu, plays.end(), [](const auto& play) {
        return play.clip && play.clip->name == "Audio/button_tap";
    });
    const auto level = find("Audio/music_play");
    ASSERT_NE(tap, plays.end()) << "the Play button taps";
    EXPECT_LT(tap, level);
    for (const auto& music : {menu, level}) {
        EXPECT_TRUE(music->loop);
        EXPECT_EQ(music->group, "Music");
        EXPECT_GT(music->gain, 0.0f);
    }
    EXPECT_EQ(tap->group, "Sfx");
    EXPECT_FALSE(tap->loop);

    // The sound switch mutes Master: the level's music goes silent with it.
    lexiburst::AudioManager* audio = lexiburst::AudioManager::Instance();
    ASSERT_NE(audio, nullptr);
    const engine::AudioVoiceId music = level->voice;
    EXPECT_GT(recording->GainOf(music), 0.01f);
    ASSERT_TRUE(audio->ToggleAudioMixerGroup("Master"));
    StepFrame();
    EXPECT_LT(recording->GainOf(music), 0.001f);
    EXPECT_FALSE(audio->ToggleAudioMixerGroup("Master"));
    StepFrame();
    EXPECT_GT(recording->GainOf(music), 0.01f);
}

}  // namespace
