#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "foundation/config/game_settings_config_state.h"
#include "foundation/scenes/scene_loading_manager.h"
#include "foundation/scenes/scene_management_events.h"
#include "host_bridge/ads/game_ads.h"
#include "meta/economy/economy_config_state.h"
#include "meta/lives/player_lives_progression_service.h"
#include "tests/foundation/ui_test_panels.h"
#include "tests/round/gameplay_ending/round_test_fixture.h"

namespace lexiburst::test {

// Ads that answer as told: interstitials complete at once, rewarded ads
// report `rewardedWatched`, or wait for the test when `holdRewarded`.
class FakeGameAds : public IGameAds {
public:
    bool enabled = true;
    bool rewardedWatched = true;
    bool holdRewarded = false;
    std::vector<std::string> shown;
    std::function<void(bool)> heldRewarded;

    bool AdsEnabled() const override { return enabled; }
    void ShowInterstitial(const std::string& placementId, std::function<void()> adCompleted) override {
        shown.push_back(placementId);
        if (adCompleted) adCompleted();
    }
    void ShowRewarded(const std::string& placementId, std::function<void(bool)> adCompleted) override {
        shown.push_back(placementId);
        if (holdRewarded) {
            heldRewarded = std::move(adCompleted);
        } else if (adCompleted) {
            adCompleted(rewardedWatched);
        }
    }
};

// A round of the first level with the level-end panels on a canvas, the
// scenes the round may leave for, fake ads and no lives unless asked for.
class LevelEndPanelsTest : public RoundTest {
protected:
    void SetUp() override {
        RoundTest::SetUp();
        ads = std::make_shared<FakeGameAds>();
        GameAds::Install(ads);
        for (const char* name : {"Lexiburst-Gameplay2D", "Lexiburst-MainMenu"})
            engine::SceneManager::Register(name, [](engine::Scene&) {});
        engine::SceneObject::Create("SceneLoading")->AddComponent<SceneLoadingManager>();
        SceneManagementEvents::LoadingBegin.Add([this](const std::string& scene) { loads.push_back(scene); });
        canvas = MakeRootCanvas("Panels");
    }

    // Revives for coins and for videos from the first level on.
    static void OfferRevives(int price = 30, int videosPerDay = 3) {
        EconomyConfigState::SetConfig(engine::Json{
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
                {"rewardedVideoMovesGiven", 3}}}}}});
    }
    static void LivesOn(int lives) {
        auto settings = std::make_shared<GameSettingsConfigDataModel>();
        settings->playerLivesConfig = {{"enabled", true}};
        GameSettingsConfigState::SetConfig(settings);
        PlayerLivesProgressionService::ProgressionData()->playerLives = lives;
    }
    static int Lives() { return PlayerLivesProgressionService::ProgressionData()->playerLives; }

    std::shared_ptr<FakeGameAds> ads;
    engine::Canvas* canvas = nullptr;
    std::vector<std::string> loads;
};

}  // namespace lexiburst::test
