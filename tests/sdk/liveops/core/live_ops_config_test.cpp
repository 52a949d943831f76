/*
 * Checks which server URL LiveOpsConfig settles on, first as packaged and then with an environment
 * number kept in the stored settings.
 */
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/storage/stored_settings.h"
#include "sdk/liveops/core/live_ops_config.h"
#include "tests/sdk/liveops/core/live_ops_test_fixture.h"

namespace {

using namespace bfn::liveops;

TEST(LiveOpsConfigTest, ThePackagedConfigNamesTheAppAndNoServer) {
    const auto config = LiveOpsConfig::Load();
    EXPECT_EQ(config->AppId(), "lexiburst");
    EXPECT_EQ(config->Environment(), LiveOpsEnvironment::Production);
    EXPECT_EQ(config->LiveOpsUrl(), std::nullopt);
}

TEST(LiveOpsConfigTest, TheStoredOverrideChoosesTheServerAndNothingElse) {
    LiveOpsConfig config;
    config.productionSettings.ServerUrl = "https://live.example";
    config.stagingSettings.ServerUrl = "https://staging.example";
    // The stored 1 selects staging when the URL is looked up, while the environment field stays
    // Production. UrlForEnvironment takes the same numbers: 0 gives the production URL, and 3 and
    // -1 give no URL instead of failing.
    engine::StoredSettings::SetInt(LiveOpsConfig::LiveOpsEnvironmentPrefsKey, 1);

    EXPECT_EQ(config.LiveOpsUrl(), "https://staging.example");
    EXPECT_EQ(config.environment, LiveOpsEnvironment::Production);
    EXPECT_EQ(config.UrlForEnvironment(0), "https://live.example");
    EXPECT_EQ(config.UrlForEnvironment(3), std::nullopt);
    EXPECT_EQ(config.UrlForEnvironment(-1), std::nullopt);
}

}  // namespace
