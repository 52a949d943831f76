#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "app/boot_scene.h"
#include "app/script_verbs.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/core/application.h"
#include "engine/input/input_script.h"
#include "engine/scene/scene_manager.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/audio/sound_config.h"
#include "mechanics/tutorial/tutorial_state.h"
#include "tests/app/start_script.h"
#include "tests/support/engine_test.h"

namespace {

using lexiburst::test::EngineTest;

// The whole game from boot, its sound recorded: the in-level menu's sound
// switch, tapped as a player would, silences everything played afterwards.
class GameplaySettingsSoundTest : public EngineTest {
protected:
    void SetUp() override {
        auto backend = std::make_unique<engine::RecordingAudioBackend>();
        recording = backend.get();
        engine::AudioOutput::SetBackend(std::move(backend));
        lexiburst::app::RegisterScenes(7);
        // A first start would play the tutorial: this one plays the first level.
        lexiburst::TutorialState::SetHasCompletedTutorial(true);
        engine::SceneManager::LoadScene(lexiburst::app::kBootSceneName);
    }

    // The gain of a one-shot played on the Sfx output now.
    float GainOfASoundPlayedNow() {
        auto config = std::make_shared<lexiburst::SoundConfig>();
        config->clips = {engine::AudioClip::FromSamples("probe", 1000, 1, std::vector<std::int16_t>(100, 1000))};
        config->outputIdentifier = "Sfx";
        const std::size_t before = recording->plays.size();
        lexiburst::AudioManager::Instance()->Play(config);
        EXPECT_EQ(recording->plays.size(), before + 1);
        return recording->plays.empty() ? -1.0f : recording->plays.back().gain;
    }

    engine::RecordingAudioBackend* recording = nullptr;
};

TEST_F(GameplaySettingsSoundTest, TheMenusSoundSwitchSilencesTheGame) {
    engine::Screen::width = 540;
    engine::Screen::height = 960;
    lexiburst::app::RegisterScriptVerbs();
    ASSERT_EQ(lexiburst::test::LoadScriptPastTheStart(lexiburst::test::TestEnvironment::SourceDir() /
                                                      "tests/app/mute-from-the-level-menu.script"),
              "");
    // Bounded in frames; the word lists load beside the game on a worker.
    ASSERT_TRUE(StepUntil([] { return engine::InputScript::IsFinished(); }, 20000));
    EXPECT_EQ(engine::InputScript::RunError(), "");
    StepFrame();
    ASSERT_NE(lexiburst::AudioManager::Instance(), nullptr);
    EXPECT_TRUE(lexiburst::AudioManager::Instance()->GetAudioMixerGroupMuted("Master"));
    EXPECT_LT(GainOfASoundPlayedNow(), 1e-3f);

    lexiburst::AudioManager::Instance()->ToggleAudioMixerGroup("Master");
    EXPECT_GT(GainOfASoundPlayedNow(), 0.1f) << "and back on";
}

}  // namespace
