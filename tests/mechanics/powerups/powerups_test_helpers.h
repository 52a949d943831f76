#pragma once

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/json/json.h"
#include "mechanics/powerups/powerup_config_data_models.h"
#include "mechanics/powerups/powerups_config_state.h"
#include "mechanics/powerups/powerups_constants.h"
#include "mechanics/powerups/powerups_events.h"
#include "meta/economy/economy_config_state.h"
#include "tests/host_bridge/host_test_support.h"
#include "tests/support/engine_test.h"

namespace lexiburst::test {

// The three powerups on, each unlocking at its level with its grant and cap,
// priced by the economy, a host with a rewarded video ready; the rewards it
// adds are recorded.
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
    // An ad's answer reaches its caller some frames after the ad is over.
    void FinishAds() { StepFrames(8); }

    std::shared_ptr<FakeAdManager> ads = std::make_shared<FakeAdManager>();
    std::vector<std::tuple<std::string, int, PowerupRewardSource>> added;
};

}  // namespace lexiburst::test
