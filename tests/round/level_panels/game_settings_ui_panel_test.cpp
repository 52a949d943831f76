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
#include "meta/economy/currency_cmds.h"
#include "meta/economy/economy_config_data_model.h"
#include "meta/economy/economy_config_state.h"
#include "foundation/ui/ui_manager.h"
#include "board/events/game_events.h"
#include "engine/ui/text.h"
#include "meta/lives/player_lives_progression_service.h"
#include "meta/lives/player_lives_panels.h"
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
        GameSettingsConfigState::GameSettingsConfig = std::make_shared<GameSettingsConfigDataModel>();
        // A restart reloads the level's scene.
        engine::SceneManager::Register("Lexiburst-Gameplay2D", [](engine::Scene&) {});
        GameEvents::GameplayEnded.Add([this](GameEndReason reason) {
            if (reason == GameEndReason::Restart) ++restarts;
        });
        engine::Canvas* canvas = test::MakeRootCanvas("Panels");
        panel = test::AddPanel<GameSettingsUIPanel>("GameSettings", canvas->sceneObject());
        engine::SceneObject* restart = engine::CreateUIObject("Restart", panel->sceneObject());
        restartButton = restart->AddComponent<engine::Button>();
        panel->restartButton = restartButton;
        loseLife = test::AddPanel<PlayerLoseLiveUIPanelCtrl>("PlayerLoseLives", canvas->sceneObject());
        loseLife->btnLoseLive = test::AddButton("LoseLife", loseLife->sceneObject());
        addLives = test::AddPanel<PlayerAddLiveUIPanelCtrl>("PlayerAddLives", canvas->sceneObject());
        manager = test::MakeManager(canvas);
        StepFrame();
    }

    void Open() {
        manager->PushPanel<GameSettingsUIPanel>();
        StepFrame();
    }
    int Restarts() const { return restarts; }
    static void EnableLives(int livesLeft) {
        GameSettingsConfigState::GameSettingsConfig->playerLivesConfig = test::PlayerLivesRecord(engine::Json{{"enabled", true}, {"initialLives", 5}});
        PlayerLivesProgressionService::ProgressionData()->playerLives = livesLeft;
    }

    GameSettingsUIPanel* panel = nullptr;
    engine::Button* restartButton = nullptr;
    PlayerLoseLiveUIPanelCtrl* loseLife = nullptr;
    PlayerAddLiveUIPanelCtrl* addLives = nullptr;
    UIManager* manager = nullptr;
    int restarts = 0;
};

struct ModeCase {
    GameMode mode;
    bool restartShown;
};

std::string ModeName(GameMode mode) {
    static const char* const names[] = {"None", "Level", "CustomLevel", "Classic", "Tutorial"};
    return names[static_cast<int>(mode)];
}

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
    for (int i = 0; i < 3; ++i) {
        Open();
        manager->PopPanel<GameSettingsUIPanel>();
        StepFrame();
    }
    Open();
    restartButton->onClick.Raise();
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "[ShowInterstitialAdCmd] START show interstitial ad"));
    StepFrames(6);
    EXPECT_EQ(Restarts(), 0);
    StepFrames(15);
    EXPECT_EQ(Restarts(), 1);
    EXPECT_FALSE(panel->PanelShowing());
}

TEST_F(GameSettingsUIPanelTest, WithALifeLeftTheRestartWaitsForTheLoseLifePanelAndSpendsOne) {
    GameState::SetGameMode(GameMode::Level);
    EnableLives(3);
    Open();
    restartButton->onClick.Raise();
    StepFrames(30);
    EXPECT_EQ(Restarts(), 0);
    ASSERT_EQ(manager->ActivePanel(), loseLife);

    loseLife->btnLoseLive->onClick.Raise();
    StepFrames(30);
    EXPECT_EQ(Restarts(), 1);
    EXPECT_EQ(PlayerLivesProgressionService::ProgressionData()->playerLives, 2);
}

TEST_F(GameSettingsUIPanelTest, WithNoLifeLeftTheRestartWaitsForLivesToBeBought) {
    GameState::SetGameMode(GameMode::Level);
    EnableLives(0);
    auto economy = std::make_shared<EconomyConfigDataModel>();
    economy->enabled = true;
    economy->playerLivesEconomyConfig = std::make_shared<PlayerLivesEconomyModuleDataModel>();
    economy->playerLivesEconomyConfig->currencyEnabled = true;
    economy->playerLivesEconomyConfig->currencyCostPerLife = 10;
    EconomyConfigState::SetConfig(economy);
    AddCurrencyCmd::Execute("coins", 50);
    Open();
    restartButton->onClick.Raise();
    StepFrames(30);
    EXPECT_EQ(Restarts(), 0);
    ASSERT_EQ(manager->ActivePanel(), addLives);

    addLives->OnPurchaseWithCoins();
    StepFrames(30);
    EXPECT_EQ(Restarts(), 1);
    EXPECT_EQ(PlayerLivesProgressionService::ProgressionData()->playerLives, 5);
}

TEST_F(GameSettingsUIPanelTest, WithLivesOnADeniedPopupRestartsNothing) {
    GameState::SetGameMode(GameMode::Level);
    EnableLives(0);
    Open();
    restartButton->onClick.Raise();
    StepFrame();
    addLives->OnExitPressed();
    StepFrames(30);
    EXPECT_EQ(Restarts(), 0);
}

TEST_F(GameSettingsUIPanelTest, QuittingTheTutorialFinishesItAndLoadsTheMenu) {
    bool menuLoaded = false;
    engine::SceneManager::Register("Menu", [&menuLoaded](engine::Scene&) { menuLoaded = true; });
    auto* loader = panel->sceneObject()->AddComponent<LoadSceneCtrl>();
    loader->sceneNameToLoad = "Menu";
    loader->handleLoadItself = true;
    panel->mainMenuLoadCtrl = loader;
    TutorialState::CurrentTutorialData = std::make_shared<TutorialDataModel>();
    GameState::SetGameMode(GameMode::Tutorial);
    Open();
    panel->QuitToMenu();
    EXPECT_EQ(GameState::GetGameMode(), GameMode::None);
    EXPECT_FALSE(TutorialState::CurrentTutorialData);
    EXPECT_TRUE(GeneralProgressionService::ProgressionData()->hasCompletedTutorial);
    StepUntil([&menuLoaded] { return menuLoaded; }, 20);
    EXPECT_TRUE(menuLoaded);
}

}  // namespace
}  // namespace lexiburst
