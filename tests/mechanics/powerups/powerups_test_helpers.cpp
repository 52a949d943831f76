/*
 * Sets up the shared starting state for the powerup tests: three enabled kinds, their economy, a
 * host with a ready rewarded ad and a recorder for reward events. The base SetUp runs first, and a
 * derived fixture has to call this one before using any of it.
 */
#include "engine/json/json.h"
#include "tests/mechanics/powerups/powerups_test_helpers.h"

namespace lexiburst::test {

PowerupsTest::PowerupsTest() = default;
PowerupsTest::~PowerupsTest() = default;

void PowerupsTest::SetUp() {
    EngineTest::SetUp();
    config = std::make_shared<PowerupsConfigDataModel>();
    config->enabled = true;
    config->boardBlastPowerupConfig = Kind<BoardBlastPowerupConfigDataModel>(PowerupsConstants::PowerupBoardBlast, 4);
    config->findTheWordPowerupConfig =
        Kind<FindTheWordPowerupConfigDataModel>(PowerupsConstants::PowerupFindTheWord, 2);
    config->crossClearPowerupConfig = Kind<CrossClearPowerupConfigDataModel>(PowerupsConstants::PowerupCrossClear, 3);
    // The test keeps the same shared pointer, so later edits through config reach the state.
    PowerupsConfigState::SetConfig(config);
    // Board blast has no price here on purpose of the tests that expect its sale to be refused.
    EconomyConfigState::SetConfig(engine::FromJson<std::shared_ptr<EconomyConfigDataModel>>(engine::ParseJson(R"({"enabled": true, "powerupsEconomyConfig": {
        "enabled": true, "currencyEnabled": true, "rewardedVideoEnabled": true, "rewardedVideoMaximumPerDay": 3,
        "powerupItemEconomyData": [
            {"itemId": "powerup-find-the-word", "currencyAmount": 100, "purchaseAmount": 5, "rewardedVideoAmount": 1},
            {"itemId": "powerup-cross-clear", "currencyAmount": 100, "purchaseAmount": 3, "rewardedVideoAmount": 1}]}})")));
    ads->cachedRewardedVideo = true;
    CreateHostWithAdManager(ads);
    PowerupsEvents::RewardPowerupAdded.Add([this](const std::string& id, int amount, PowerupRewardSource source) {
        added.emplace_back(id, amount, source);
    });
}

}  // namespace lexiburst::test
