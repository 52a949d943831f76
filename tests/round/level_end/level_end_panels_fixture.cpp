#include "tests/round/level_end/level_end_panels_fixture.h"

#include "engine/json/json.h"
#include "tests/meta/lives/player_lives_test_support.h"

namespace lexiburst::test {

FakeGameAds::FakeGameAds() = default;
FakeGameAds::~FakeGameAds() = default;

bool FakeGameAds::AdsEnabled() const { return enabled; }

void FakeGameAds::ShowInterstitial(const std::string& placementId, std::function<void()> adCompleted) {
    shown.push_back(placementId);
    if (adCompleted) adCompleted();
}

void FakeGameAds::ShowRewarded(const std::string& placementId, std::function<void(bool)> adCompleted) {
    shown.push_back(placementId);
    if (holdRewarded) {
        heldRewarded = std::move(adCompleted);
    } else if (adCompleted) {
        adCompleted(rewardedWatched);
    }
}

LevelEndPanelsTest::LevelEndPanelsTest() = default;
LevelEndPanelsTest::~LevelEndPanelsTest() = default;

void LevelEndPanelsTest::SetUp() {
    RoundTest::SetUp();
    ads = std::make_shared<FakeGameAds>();
    GameAds::Install(ads);
    for (const char* name : {"Lexiburst-Gameplay2D", "Lexiburst-MainMenu"})
        engine::SceneManager::Register(name, [](engine::Scene&) {});
    engine::SceneObject::Create("SceneLoading")->AddComponent<SceneLoadingManager>();
    SceneManagementEvents::LoadingBegin.Add([this](const std::string& scene) { loads.push_back(scene); });
    canvas = MakeRootCanvas("Panels");
}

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
