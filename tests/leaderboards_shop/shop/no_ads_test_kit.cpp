/*
 * Builds the no-ads settings and swaps the engine's clock, time zone and network status for values
 * the test controls.
 */
#include "tests/leaderboards_shop/shop/no_ads_test_kit.h"

#include <chrono>
#include <memory>
#include <optional>

#include "foundation/config/game_settings_config_data_model.h"
#include "foundation/config/game_settings_config_state.h"
#include "host_bridge/ads/ads_config_data_model.h"

namespace shop_test {

using namespace lexiburst;

void UseNoAdsConfig(int coolOff, int limit, bool bundle) {
    // A new model each time, so nothing carries over from an earlier call.
    auto settings = std::make_shared<GameSettingsConfigDataModel>();
    settings->adsConfig = std::make_shared<AdsConfigDataModel>();
    settings->adsConfig->enabled = true;
    settings->adsConfig->noAdsConfig = std::make_shared<NoAdsConfigDataModel>();
    auto& noAds = *settings->adsConfig->noAdsConfig;
    noAds.enabled = true;
    noAds.enabledNoAdsBundle = bundle;
    noAds.removeAdsPopupCoolOff = coolOff;
    noAds.removeAdsPopupLimitPerDay = limit;
    GameSettingsConfigState::SetConfig(settings);
}

void PinnedNowTest::SetUp() {
    engine::DateTime::SetLocalZone(std::chrono::seconds(0));
    // The lambdas read the members on every call, so changing reachability mid-test takes effect
    // at once.
    engine::DateTime::SetUtcClock([this] { return now; });
    engine::PlatformReachability::SetSource([this] { return reachability; });
}

void PinnedNowTest::TearDown() {
    // These sources capture the fixture, so they are removed before the base class tears down.
    engine::PlatformReachability::SetSource({});
    engine::DateTime::SetUtcClock({});
    engine::DateTime::SetLocalZone(std::nullopt);
    EngineTest::TearDown();
}

}  // namespace shop_test
