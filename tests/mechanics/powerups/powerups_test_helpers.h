#pragma once

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/json/json.h"
#include "host_bridge/ads/game_ads.h"
#include "mechanics/powerups/powerup_config_data_models.h"
#include "mechanics/powerups/powerups_config_state.h"
#include "mechanics/powerups/powerups_constants.h"
#include "mechanics/powerups/powerups_events.h"
#include "meta/economy/economy_config_state.h"
#include "tests/support/engine_test.h"

namespace lexiburst::test {

// Rewarded ads the player watches to the end, or not.
class PowerupsFakeAds : public IGameAds {
public:
    bool rewardedWatched = true;
    std::vector<std::string> shown;

    PowerupsFakeAds();
    ~PowerupsFakeAds() override;
    bool AdsEnabled() const override;
    void ShowInterstitial(const std::string&, std::function<void()> adCompleted) override;
    void ShowRewarded(const std::string& placementId, std::function<void(bool)> adCompleted) override;
};

// The three powerups on, each unlocking at its level with its grant and cap,
// priced by the economy; the rewards it adds are recorded.
class PowerupsTest : public EngineTest {
protected:
    PowerupsTest();
    ~PowerupsTest() override;
    void SetUp() override;

    template <typename T>
    static std::shared_ptr<T> Kind(const std::string& id, int unlockLevel) {
        auto powerup = std::make_shared<T>();
        powerup->enabled = true;
        powerup->powerupID = id;
        powerup->name = id + " name";
        powerup->maxOwnedAmount = 3;
        powerup->totalUnlockLevel = unlockLevel;
        powerup->amountGivenOnUnlock = 3;
        return powerup;
    }

    std::shared_ptr<PowerupsConfigDataModel> config;
    std::shared_ptr<PowerupsFakeAds> ads = std::make_shared<PowerupsFakeAds>();
    std::vector<std::tuple<std::string, int, PowerupRewardSource>> added;
};

}  // namespace lexiburst::test
