/*
 * Prepares the ground shared by the level-end panel tests: a fake ad manager behind the host,
 * scenes that can be loaded, and a log of the loads begun. The helpers switch on revives or lives
 * by replacing the whole configuration, so they have to run before the panel under test reads it.
 */
#include "tests/round/level_end/level_end_panels_fixture.h"

#include "engine/json/json.h"
#include "tests/meta/lives/player_lives_test_support.h"

namespace lexiburst::test {

LevelEndPanelsTest::LevelEndPanelsTest() = default;
LevelEndPanelsTest::~LevelEndPanelsTest() = default;

void LevelEndPanelsTest::SetUp() {
    RoundTest::SetUp();
    ads = std::make_shared<FakeAdManager>();
    ads->cachedRewardedVideo = true;
    CreateHostWithAdManager(ads);
    // The scenes are registered with empty builders, so a panel can leave for them without loading
    // real content.
    for (const char* name : {"Lexiburst-Gameplay2D", "Lexiburst-MainMenu"})
        engine::SceneManager::Register(name, [](engine::Scene&) {});
    engine::SceneObject::Create("SceneLoading")->AddComponent<SceneLoadingManager>();
    SceneManagementEvents::LoadingBegin.Add([this](const std::string& scene) { loads.push_back(scene); });
    canvas = MakeRootCanvas("Panels");
}

// The two offers grant different amounts, 5 moves for coins and 3 for a video, so the moves left
// afterwards tell which one was taken.
void LevelEndPanelsTest::OfferRevives(int price, int videosPerDay) {
    EconomyConfigState::SetConfig(engine::FromJson<std::shared_ptr<EconomyConfigDataModel>>(engine::Json{
        {"enabled", true},
        {"levelEconomyConfig",
         {{"enabled", true},
          {"reviveEconomyConfig",
           {{"enabled", true},
            {"levelEnabled", 1},
            {"maxRevives", 1},
            {"currencyEnabled", true},
            {"currencyAmount", price},
            {"currencyMovesGiven", 5},
            {"rewardedVideoEnabled", true},
            {"rewardedVideoMaximumPerDay", videosPerDay},
            {"rewardedVideoMovesGiven", 3}}}}}}));
}

void LevelEndPanelsTest::LivesOn(int lives) {
    auto settings = std::make_shared<GameSettingsConfigDataModel>();
    settings->playerLivesConfig = test::PlayerLivesRecord({{"enabled", true}});
    GameSettingsConfigState::SetConfig(settings);
    PlayerLivesProgressionService::ProgressionData()->playerLives = lives;
}

int LevelEndPanelsTest::Lives() { return PlayerLivesProgressionService::ProgressionData()->playerLives; }

}  // namespace lexiburst::test
