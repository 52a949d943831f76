/*
 * Checks two queries that depend on the no-ads bundle: whether ads run, and whether the bundle's
 * popup may be offered. The tests write the config, the stored show record and the reachability
 * value, run a query, then compare its answer and often the log line that explains it. A purchase
 * is played by GetIAPRewardsQry::CollectNoAdsBundleReward, after which both queries answer false.
 * Show times are worked out from the clock value set by the fixture.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/json.h"
#include "engine/net/network_reachability.h"
#include "engine/text/date_time.h"
#include "engine/text/date_time_format.h"
#include "foundation/config/game_settings_config_state.h"
#include "foundation/settings/stored_settings_service.h"
#include "host_bridge/ads/ads_enabled_qry.h"
#include "leaderboards_shop/shop/game/get_iap_rewards_qry.h"
#include "leaderboards_shop/shop/game/get_no_ads_bundle_popup_available_qry.h"
#include "leaderboards_shop/shop/game/shop_constants.h"
#include "tests/leaderboards_shop/shop/no_ads_test_kit.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using engine::DateTime;
using engine::LogLevel;
using shop_test::UseNoAdsConfig;

class AdsEnabledTest : public shop_test::PinnedNowTest {
protected:
    // From noon UTC, shows placed 59 and 60 minutes earlier fall at 11:01 and 11:00 on the same
    // UTC date, while one day back falls on 9 May.
    AdsEnabledTest() { now = DateTime::ParseIso8601("2026-05-10T12:00:00Z").value(); }

    // Uses the query's own LastShownFormat, so the stored text has the form the query reads back.
    static std::string LocalText(const DateTime& when) {
        return engine::DateTimeFormat::Format(when, GetNoAdsBundlePopupAvailableQry::LastShownFormat);
    }
};

TEST_F(AdsEnabledTest, AdsAreOnUntilTheBundleIsBought) {
    EXPECT_TRUE(AdsEnabledQry::Execute());
    EXPECT_TRUE(log().Contains(LogLevel::Info, "[AdsEnabledQry] Has bought = False"));
    GetIAPRewardsQry::CollectNoAdsBundleReward();
    EXPECT_FALSE(AdsEnabledQry::Execute());
    EXPECT_TRUE(log().Contains(LogLevel::Info, "[AdsEnabledQry] Has bought = True"));
    struct Economy {
        bool rewardedVideoEnabled = true;
    };
    // Ownership outweighs the argument: the answer stays false although rewardedVideoEnabled is
    // true.
    EXPECT_FALSE(AdsEnabledQry::Execute(Economy{}));
}

TEST_F(AdsEnabledTest, WithoutTheNoAdsConfigTheBundleIsNotOffered) {
    GameSettingsConfigState::SetConfig(nullptr);
    EXPECT_FALSE(GetNoAdsBundlePopupAvailableQry::Execute(false));
    EXPECT_TRUE(log().Contains(LogLevel::Error,
                               "[GetNoAdsBundlePopupAvailableQry] -> Cant load no ads bundle config from GameSettings"));
}

TEST_F(AdsEnabledTest, AnOwnedBundleIsNotOffered) {
    // The arguments are the cool-off and the daily limit. With 0 and 5 the first ask passes, so
    // the later false comes from the purchase alone.
    UseNoAdsConfig(0, 5);
    EXPECT_TRUE(GetNoAdsBundlePopupAvailableQry::Execute(false));
    GetIAPRewardsQry::CollectNoAdsBundleReward();
    EXPECT_FALSE(GetNoAdsBundlePopupAvailableQry::Execute(false));
    // Four conditions still hold and only the last is False, which shows that ownership is what
    // blocks the offer.
    EXPECT_TRUE(log().Contains(LogLevel::Info, "[GetNoAdsBundlePopupAvailableQry] Can show = True + True + True + True + False"));
}

TEST_F(AdsEnabledTest, AfterAnAdTheCoolOffTheDailyLimitAndTheNetworkDecide) {
    const DateTime now = DateTime::Now();
    struct Case {
        const char* name;
        std::string lastShown;
        int timesShown;
        // In minutes, with the end included: for 60, a show 59 minutes ago blocks and one exactly
        // 60 minutes ago does not.
        int coolOff;
        int limit;
        bool online;
        bool expected;
    };
    const std::vector<Case> cases{
        {"never shown", "", 0, 1440, 1, true, true},
        {"cool-off of 0 never blocks", LocalText(now), 0, 0, 5, true, true},
        {"within the cool-off", LocalText(now.AddSeconds(-59 * 60)), 1, 60, 5, true, false},
        {"cool-off over", LocalText(now.AddSeconds(-60 * 60)), 1, 60, 5, true, true},
        {"limit hit today", LocalText(now.AddSeconds(-3600)), 2, 0, 2, true, false},
        {"limit hit yesterday counts for nothing", LocalText(now.AddDays(-1)), 2, 0, 2, true, true},
        {"unparsable last show counts as long ago", "not a date", 9, 1440, 1, true, true},
        {"offline", "", 0, 0, 1, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UseNoAdsConfig(c.coolOff, c.limit);
        // Both stored values are overwritten for each case, so no show record carries over from
        // the case before.
        StoredSettingsService::SetString(ShopConstants::LastShownKey, c.lastShown);
        StoredSettingsService::SetInt(ShopConstants::TimesShownTodayKey, c.timesShown);
        reachability = c.online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                : engine::NetworkReachability::NotReachable;
        EXPECT_EQ(GetNoAdsBundlePopupAvailableQry::Execute(true), c.expected);
        EXPECT_TRUE(GetNoAdsBundlePopupAvailableQry::Execute(false)) << "the shop asks without the after-ad conditions";
    }
    // The log is not cleared between cases, so the line from the unparsable case can still be
    // found here.
    EXPECT_TRUE(log().Contains(LogLevel::Warning,
                               "[GetNoAdsBundlePopupAvailableQry] Could not parse 'not a date' as a DateTime."));
}

}  // namespace
}  // namespace lexiburst
