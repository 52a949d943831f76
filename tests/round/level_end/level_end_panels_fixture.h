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

    FakeGameAds();
    ~FakeGameAds() override;
    bool AdsEnabled() const override;
    void ShowInterstitial(const std::string& placementId, std::function<void()> adCompleted) override;
    void ShowRewarded(const std::string& placementId, std::function<void(bool)> adCompleted) override;
};

// A round of the first level with the level-end panels on a canvas, the
// scenes the round may leave for, fake ads and no lives unless asked for.
class LevelEndPanelsTest : public RoundTest {
protected:
    LevelEndPanelsTest();
    ~LevelEndPanelsTest() override;
    void SetUp() override;

    // Revives for coins and for videos from the first level on.
    static void OfferRevives(int price = 30, int videosPerDay = 3);
    static void LivesOn(int lives);
    static int Lives();

    std::shared_ptr<FakeGameAds> ads;
    engine::Canvas* canvas = nullptr;
    std::vector<std::string> loads;
};

}  // namespace lexiburst::test
