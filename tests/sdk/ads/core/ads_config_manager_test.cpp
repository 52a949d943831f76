/*
 * Checks how the ads config manager gets its configuration from the host proxy and turns it into
 * waits between ad requests. Each test starts with a fresh fake proxy and an ad manager built on
 * it, then changes the proxy's remote record and reads the result through the config manager. A
 * configuration is there only after Init, and later records arrive through the proxy's update
 * event.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "sdk/ads/core/ad_manager.h"
#include "sdk/ads/core/ads_config_manager.h"
#include "sdk/core/logging/log_level.h"
#include "sdk/core/logging/logger_factory.h"
#include "tests/sdk/ads/core/ads_test_support.h"
#include "tests/support/engine_test.h"

namespace {

class AdsConfigManagerTest : public lexiburst::test::EngineTest {
protected:
    std::shared_ptr<bfn_test::FakeProxy> proxy = std::make_shared<bfn_test::FakeProxy>();
    // Members are built in declaration order, so the proxy must come before the manager that takes
    // it, and the manager before the reference into it.
    bfn::AdManager manager{proxy};
    bfn::AdsConfigManager& configManager = manager.ConfigManager();
};

TEST_F(AdsConfigManagerTest, RetryWaitsGrowByTheIncrementUpToTheCap) {
    std::vector<float> waits;
    for (int retry = 1; retry <= 6; ++retry)
        waits.push_back(bfn::AdsConfigManager::CalculateRetryRequestTimeout(20, 10, 60, retry));
    // The first retry waits the base 20 and the fifth 20 + 4 * 10 = 60; the sixth would be 70 and
    // is held at 60.
    EXPECT_EQ(waits, (std::vector<float>{20, 30, 40, 50, 60, 60}));

    proxy->remoteConfig->config = bfn_test::AdsConfigFrom(
        R"({"ad_request_refresh_period": 20, "ad_request_refresh_period_increment_value": 10,
            "ad_request_refresh_period_max_value": 60})");
    configManager.Init();
    // Third retry: 20 + 2 * 10 = 40, now with the numbers read from the record.
    EXPECT_FLOAT_EQ(configManager.GetRetryRequestTimeout(3, "any_slot"), 40.0f);
}

TEST_F(AdsConfigManagerTest, WithoutARecordTheDefaultsServeAndUpdatesReplaceThem) {
    EXPECT_EQ(configManager.Config(), nullptr) << "nothing before Init";
    bfn::LoggerFactory::Default()->Settings().SetLogLevel(bfn::LogLevel::Verbose);
    configManager.Init();
    ASSERT_NE(configManager.Config(), nullptr);
    EXPECT_FLOAT_EQ(configManager.GetRetryRequestTimeout(5, "any_slot"), 20.0f) << "20 with no increment, capped at 20";
    EXPECT_TRUE(log().ContainsSubstring(engine::LogLevel::Info, "[BFNSDK][Ads] AdsConfig:\n {\n  \"ad_request_refresh_period\": 20"));

    // No second Init is needed here: Apply raises the update event, and the manager's handler
    // picks up the new record.
    proxy->remoteConfig->Apply(bfn_test::AdsConfigFrom(R"({"mediation": "dummy"})"));
    EXPECT_EQ(configManager.Config()->Mediation(), "dummy");
    // A repeated Init must not subscribe again, which the handler count at the end checks.
    configManager.Init();
    proxy->remoteConfig->Apply(nullptr);
    EXPECT_EQ(configManager.Config()->Mediation(), std::nullopt) << "back to the defaults, one subscription only";
    EXPECT_EQ(proxy->remoteConfig->updated.HandlerCount(), 1u);
}

}  // namespace
