/*
 * Opens the in-game settings panel through a UI manager and checks what its restart and quit
 * actions lead to. A restart is seen from outside, as a gameplay-ended event with the restart
 * reason, and arrives some frames after the press: behind an interstitial, or behind a
 * confirmation popup when lives are enabled. Game mode, settings and progression are shared static
 * state, so each test sets what it needs before opening the panel or pressing.
 */
#include <algorithm>
#include <memory>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "foundation/config/game_settings_config_state.h"
#include "foundation/start_up/game_state.h"
#include "foundation/start_up/general_progression_service.h"
#include "foundation/ui/confirmation_popup_ui_panel.h"
#include "foundation/ui/ui_manager.h"
#include "board/events/game_events.h"
#include "engine/ui/text.h"
#include "meta/lives/player_lives_progression_service.h"
#include "meta/menus/show_player_lives_panel_cmds.h"
#include "round/gameplay_ending/game_end_reason.h"
#include "mechanics/tutorial/tutorial_state.h"
#include "round/level_panels/game_settings_ui_panel.h"
#include "tests/foundation/ui_test_panels.h"
#include "tests/meta/lives/player_lives_test_support.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {


class GameSettingsUIPanelTest : public test::EngineTest {
protected:
    void SetUp() override {
        // A fresh config leaves lives off, so a restart goes ahead without the popup unless a test
        // calls EnableLives.
        GameSettingsConfigState::GameSettingsConfig = std::make_shared<GameSettingsConfigDataModel>();
        // A restart reloads the level's scene.
        engine::SceneManager::Register("Lexiburst-Gameplay2D", [](engine::Scene&) {});
        // Other end reasons are ignored, so the counter holds restarts alone.
        GameEvents::GameplayEnded.Add([this](GameEndReason reason) {
            if (reason == GameEndReason::Restart) ++restarts;
        });
        engine::Canvas* canvas = test::MakeRootCanvas("Panels");
        panel = test::AddPanel<GameSettingsUIPanel>("GameSettings", canvas->sceneObject());
        engine::SceneObject* restart = engine::CreateUIObject("Restart", panel->sceneObject());
        restartButton = restart->AddComponent<engine::Button>();
        panel->restartButton = restartButton;
        popup = test::AddPanel<ConfirmationPopupUIPanel>("Confirmation", canvas->sceneObject());
        popup->headerText = engine::CreateUIObject("Header", popup->sceneObject())->AddComponent<engine::Text>();
        // Made only once both panels are in the canvas, and followed by a frame before any test
        // opens one.
        manager = test::MakeManager(canvas);
        StepFrame();
    }

    void Open() {
        manager->PushPanel<GameSettingsUIPanel>();
        StepFrame();
    }
    int Restarts() const { return restarts; }
    // Call it after SetUp, which replaces the config written here, and before the restart press,
    // which depends on both values.
    static void EnableLives(int livesLeft) {
        GameSettingsConfigState::GameSettingsConfig->playerLivesConfig = test::PlayerLivesRecord(engine::Json{{"enabled", true}});
        PlayerLivesProgressionService::ProgressionData()->playerLives = livesLeft;
    }

    GameSettingsUIPanel* panel = nullptr;
    engine::Button* restartButton = nullptr;
    ConfirmationPopupUIPanel* popup = nullptr;
    UIManager* manager = nullptr;
    int restarts = 0;
};

struct ModeCase {
    GameMode mode;
    bool restartShown;
};

std::string ModeName(GameMode mode) {
    // The enum's value is the index, so the names must keep the order of GameMode, and a further
    // mode needs its own entry here.
    static const char* const names[] = {"None", "Level", "CustomLevel", "Classic", "Tutorial"};
    return names[static_cast<int>(mode)];
}

// GoogleTest finds this by argument lookup and prints the mode's name instead of raw bytes when a
// case fails.
void PrintTo(const ModeCase& c, std::ostream* out) { *out << ModeName(c.mode); }

class GameSettingsModeTest : public GameSettingsUIPanelTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(GameSettingsModeTest, RestartIsOfferedOnlyInLevelModes) {
    GameState::SetGameMode(GetParam().mode);
    Open();
    EXPECT_EQ(restartButton->sceneObject()->activeSelf(), GetParam().restartShown);
}

INSTANTIATE_TEST_SUITE_P(Modes, GameSettingsModeTest,
                         ::testing::Values(ModeCase{GameMode::Level, true}, ModeCase{GameMode::CustomLevel, true},
                                           ModeCase{GameMode::Classic, false}, ModeCase{GameMode::Tutorial, false}),
                         [](const ::testing::TestParamInfo<ModeCase>& info) { return ModeName(info.param.mode); });

TEST_F(GameSettingsUIPanelTest, OpenedSeveralTimesOnePressRestartsOnceAfterTheInterstitial) {
    GameState::SetGameMode(GameMode::Level);
    // With the opening below, the panel is shown four times. If each showing added another click
    // handler, one press would restart four times.
    for (int i = 0; i < 3; ++i) {
        Open();
        manager->PopPanel<GameSettingsUIPanel>();
        StepFrame();
    }
    Open();
    restartButton->onClick.Raise();
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "[ShowInterstitialAdCmd] START show interstitial ad"));
    // Six frames after the press the ad is still in the way; by frame 21 the restart must have
    // happened, exactly once.
    StepFrames(6);
    EXPECT_EQ(Restarts(), 0);
    StepFrames(15);
    EXPECT_EQ(Restarts(), 1);
    EXPECT_FALSE(panel->PanelShowing());
}

struct LivesCase {
    int livesLeft;
    std::string popupHeader;
};

void PrintTo(const LivesCase& c, std::ostream* out) { *out << c.livesLeft << " lives"; }

class GameSettingsLivesTest : public GameSettingsUIPanelTest, public ::testing::WithParamInterface<LivesCase> {};

TEST_P(GameSettingsLivesTest, WithLivesOnTheRestartWaitsForTheLivesPopupToConfirm) {
    GameState::SetGameMode(GameMode::Level);
    EnableLives(GetParam().livesLeft);
    Open();
    restartButton->onClick.Raise();
    // Longer than the 21 frames within which a restart without lives completes, so a count of zero
    // means that it is waiting, not merely slow.
    StepFrames(30);
    EXPECT_EQ(Restarts(), 0);
    // Stops the test if the popup is not up, as the header and the confirmation below would then
    // mean nothing.
    ASSERT_EQ(manager->ActivePanel(), popup);
    EXPECT_EQ(popup->headerText->text, GetParam().popupHeader);

    popup->OnConfirm();
    StepFrames(30);
    EXPECT_EQ(Restarts(), 1);
}

INSTANTIATE_TEST_SUITE_P(Lives, GameSettingsLivesTest,
                         ::testing::Values(LivesCase{3, ShowPlayerLoseLivesPanelCmd::HeaderText},
                                           LivesCase{0, ShowPlayerAddLivePanelCmd::HeaderText}),
                         [](const ::testing::TestParamInfo<LivesCase>& info) {
                             // GoogleTest needs unique names within a suite, so a second case with
                             // lives left would need a finer name than this.
                             return info.param.livesLeft > 0 ? std::string("LivesLeft") : std::string("NoLivesLeft");
                         });

TEST_F(GameSettingsUIPanelTest, WithLivesOnADeniedPopupRestartsNothing) {
    GameState::SetGameMode(GameMode::Level);
    EnableLives(0);
    Open();
    restartButton->onClick.Raise();
    // One frame is enough for the popup to be up and deniable; the longer wait afterwards gives a
    // wrongly started restart time to appear.
    StepFrame();
    popup->OnDeny();
    StepFrames(30);
    EXPECT_EQ(Restarts(), 0);
}

TEST_F(GameSettingsUIPanelTest, QuittingTheTutorialFinishesItAndLoadsTheMenu) {
    bool menuLoaded = false;
    // The scene is empty apart from raising the flag, which is how the test learns that the load
    // took place.
    engine::SceneManager::Register("Menu", [&menuLoaded](engine::Scene&) { menuLoaded = true; });
    auto* loader = panel->sceneObject()->AddComponent<LoadSceneCtrl>();
    loader->sceneNameToLoad = "Menu";
    loader->handleLoadItself = true;
    panel->mainMenuLoadCtrl = loader;
    // Has to be non-null beforehand, or the later check that quitting clears it would prove
    // nothing.
    TutorialState::CurrentTutorialData = std::make_shared<TutorialDataModel>();
    GameState::SetGameMode(GameMode::Tutorial);
    Open();
    panel->QuitToMenu();
    // No frame has been stepped since the quit, so the mode, the tutorial data and the completion
    // flag must change within the call itself. Only the scene load may take more frames, up to 20
    // here.
    EXPECT_EQ(GameState::GetGameMode(), GameMode::None);
    EXPECT_FALSE(TutorialState::CurrentTutorialData);
    EXPECT_TRUE(GeneralProgressionService::ProgressionData()->hasCompletedTutorial);
    StepUntil([&menuLoaded] { return menuLoaded; }, 20);
    EXPECT_TRUE(menuLoaded);
}

}  // namespace
}  // namespace lexiburst
