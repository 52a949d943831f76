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

    bool AdsEnabled() const override { return true; }
    void ShowInterstitial(const std::string&, std::function<void()> adCompleted) override {
        if (adCompleted) adCompleted();
    }
    void ShowRewarded(const std::string& placementId, std::function<void(bool)> adCompleted) override {
        shown.push_back(placementId);
        if (adCompleted) adCompleted(rewardedWatched);
    }
};

// The three powerups on, each unlocking at its level with its grant and cap,
// priced by the economy; the rewards it adds are recorded.
class PowerupsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        config = std::make_shared<PowerupsConfigDataModel>();
        config->enabled = true;
        config->boardBlastPowerupConfig = Kind<BoardBlastPowerupConfigDataModel>(PowerupsConstants::PowerupBoardBlast, 4);
        config->findTheWordPowerupConfig =
            Kind<FindTheWordPowerupConfigDataModel>(PowerupsConstants::PowerupFindTheWord, 2);
        config->crossClearPowerupConfig = Kind<CrossClearPowerupConfigDataModel>(PowerupsConstants::PowerupCrossClear, 3);
        PowerupsConfigState::SetConfig(config);
        EconomyConfigState::SetConfig(engine::ParseJson(R"({"enabled": true, "powerupsEconomyConfig": {
            "enabled": true, "currencyEnabled": true, "rewardedVideoEnabled": true, "rewardedVideoMaximumPerDay": 3,
            "powerupItemEconomyData": [
                {"itemId": "powerup-find-the-word", "currencyAmount": 100, "purchaseAmount": 5, "rewardedVideoAmount": 1},
                {"itemId": "powerup-cross-clear", "currencyAmount": 100, "purchaseAmount": 3, "rewardedVideoAmount": 1}]}})"));
        GameAds::Install(ads);
        PowerupsEvents::RewardPowerupAdded.Add([this](const std::string& id, int amount, PowerupRewardSource source) {
            added.emplace_back(id, amount, source);
        });
    }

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
