/*
 * Drives the ways from the menu into a level: continuing with and without lives, loading the
 * gameplay scene, and setting the active level as a component comes up. The fixture counts
 * LoadToGameplay events, so a test can tell a start from a refusal by that counter together with
 * the active level and the game mode. When no life is left, the start is held back until the
 * popup's purchase goes through. Progress stands at one fixed level throughout, which is why the
 * same level name is expected everywhere.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "foundation/config/game_settings_config_state.h"
#include "foundation/start_up/game_state.h"
#include "foundation/ui/ui_manager.h"
#include "meta/economy/currency_cmds.h"
#include "meta/economy/economy_config_data_model.h"
#include "meta/economy/economy_config_state.h"
#include "meta/lives/player_lives_panels.h"
#include "meta/lives/player_lives_progression_service.h"
#include "meta/main_menu/continue_level_ctrl.h"
#include "meta/main_menu/load_to_gameplay_ctrl.h"
#include "meta/main_menu/main_menu_events.h"
#include "meta/main_menu/set_active_level_on_awake_ctrl.h"
#include "round/level/level_state.h"
#include "tests/foundation/ui_test_panels.h"
#include "tests/meta/lives/player_lives_test_support.h"
#include "tests/meta/main_menu/main_menu_test_support.h"

namespace lexiburst {
namespace {

using engine::SceneObject;

// The Play button over chapters of 10 levels at level 4, with the lives
// popup ready.
class ContinueLevelTest : public test::MainMenuTest {
protected:
    void SetUp() override {
        LoadChapters({10});
        // Progress is a zero-based index: 3 is the fourth level, which LoadChapters names "c0l3".
        SetProgress(3);
        // A new record for each test. SetLives writes into it through the pointer, so it has to
        // exist before that call.
        GameSettingsConfigState::GameSettingsConfig = std::make_shared<GameSettingsConfigDataModel>();
        engine::Canvas* canvas = test::MakeRootCanvas("Panels");
        popup = test::AddPanel<PlayerAddLiveUIPanelCtrl>("PlayerAddLives", canvas->sceneObject());
        popup->btnAddMoreWithCoins = test::AddButton("Coins", popup->sceneObject());
        test::MakeManager(canvas);
        continueCtrl = SceneObject::Create("Play")->AddComponent<ContinueLevelCtrl>();
        MainMenuEvents::LoadToGameplay.Add([this] { ++loads; });
        StepFrame();
    }
    // The stock of lives is set apart from the configured initial count: SetLives(true, 0) gives
    // an empty stock under an initial count of 5, the number the purchase test expects to get
    // back.
    static void SetLives(bool enabled, int lives) {
        GameSettingsConfigState::GameSettingsConfig->playerLivesConfig =
            test::PlayerLivesRecord(engine::Json{{"enabled", enabled}, {"initialLives", 5}});
        PlayerLivesProgressionService::ProgressionData()->playerLives = lives;
    }

    PlayerAddLiveUIPanelCtrl* popup = nullptr;
    ContinueLevelCtrl* continueCtrl = nullptr;
    int loads = 0;
};

TEST_F(ContinueLevelTest, ContinuesAtOnceWhenLivesAreOffOrOneIsLeft) {
    struct Case {
        bool section;
        bool enabled;
        int lives;
    };
    // The case without a lives section has to come first, since SetLives leaves its section in the
    // settings for the passes after it.
    for (const Case& c : {Case{false, false, 0}, Case{true, false, 0}, Case{true, true, 1}}) {
        loads = 0;
        // Clears what the previous pass set, so that each pass has to set the level and the mode
        // itself.
        LevelState::SetActiveLevel(nullptr);
        GameState::SetGameMode(GameMode::None);
        if (c.section) SetLives(c.enabled, c.lives);
        continueCtrl->Continue();
        EXPECT_EQ(loads, 1) << c.section << c.enabled << c.lives;
        EXPECT_EQ(GameState::GetGameMode(), GameMode::Level);
        ASSERT_NE(LevelState::ActiveLevel(), nullptr);
        EXPECT_EQ(LevelState::ActiveLevel()->name, "c0l3");
        EXPECT_FALSE(popup->PanelShowing());
    }
}

TEST_F(ContinueLevelTest, WithNoLifeLeftItAsksForOneAndStartsNothingUntilConfirmed) {
    SetLives(true, 0);
    continueCtrl->Continue();
    StepFrame();
    EXPECT_EQ(loads, 0);
    EXPECT_EQ(LevelState::ActiveLevel(), nullptr);
    EXPECT_TRUE(popup->PanelShowing());
    // The economy is set up only once the popup is showing. At 100 coins a life, the 500 coins
    // added below match the five lives expected after the purchase.
    auto economy = std::make_shared<EconomyConfigDataModel>();
    economy->enabled = true;
    economy->playerLivesEconomyConfig = std::make_shared<PlayerLivesEconomyModuleDataModel>();
    economy->playerLivesEconomyConfig->currencyEnabled = true;
    economy->playerLivesEconomyConfig->currencyCostPerLife = 100;
    EconomyConfigState::SetConfig(economy);
    AddCurrencyCmd::Execute("coins", 500);
    // Having enough coins does not resume the start; only the purchase does.
    EXPECT_EQ(loads, 0);
    popup->OnPurchaseWithCoins();
    EXPECT_EQ(PlayerLivesProgressionService::ProgressionData()->playerLives, 5);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(LevelState::ActiveLevel()->name, "c0l3");
}

TEST_F(ContinueLevelTest, WithoutLevelsItLogsAndStaysInTheMenu) {
    ChapterState::SetChapterCollection(nullptr);
    continueCtrl->Continue();
    // A collection whose single chapter is empty is a different case from no collection at all.
    // Each logs one error, which makes the two counted below.
    LoadChapters({0});
    continueCtrl->Continue();
    EXPECT_EQ(loads, 0);
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 2u);
    EXPECT_EQ(GameState::GetGameMode(), GameMode::None);
}

TEST_F(ContinueLevelTest, TheGameplayLoaderLoadsItsSceneOnlyWhileEnabled) {
    int built = 0;
    engine::SceneManager::Register("Lexiburst-Gameplay2D", [&](engine::Scene&) { ++built; });
    auto* object = SceneObject::Create("Loader");
    // Inactive while the event is raised, so the loader must ignore it; the ten frames give a
    // wrongly started load time to show up.
    object->SetActive(false);
    auto* loader = object->AddComponent<LoadToGameplayCtrl>();
    loader->sceneNameToLoad = "Lexiburst-Gameplay2D";
    loader->handleLoadItself = true;
    MainMenuEvents::LoadToGameplay.Raise();
    StepFrames(10);
    EXPECT_EQ(built, 0);
    object->SetActive(true);
    continueCtrl->Continue();
    // Loading may take several frames, so the test steps until the scene's builder has run once.
    EXPECT_TRUE(StepUntil([&] { return built == 1; }));
}

TEST_F(ContinueLevelTest, TheActiveLevelIsSetAsTheSceneComesUp) {
    // No frame is stepped before the checks: the level must be set by the time AddComponent
    // returns.
    SceneObject::Create("Level")->AddComponent<SetActiveLevelOnAwakeCtrl>();
    ASSERT_NE(LevelState::ActiveLevel(), nullptr);
    EXPECT_EQ(LevelState::ActiveLevel()->name, "c0l3");
}

}  // namespace
}  // namespace lexiburst
