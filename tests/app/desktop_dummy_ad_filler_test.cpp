#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/desktop_dummy_ad_filler.h"
#include "debug/state/debug_state.h"
#include "engine/platform/platform_requests.h"
#include "engine/resources/resources.h"
#include "host_bridge/host/has_offline_debug_idfv.h"
#include "sdk/ads/core/ad_manager.h"
#include "sdk/core/logging/log_level.h"
#include "sdk/core/logging/logger_factory.h"
#include "tests/sdk/ads/core/ads_test_support.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

class DesktopDummyAdFillerTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The loading message looked for at the end is logged at Info, so the logger must let that
        // level through.
        bfn::LoggerFactory::Default()->Settings().SetLogLevel(bfn::LogLevel::Info);
        // One slot of each kind is enough. The long prefetch delays leave the requests to the
        // tests, and the id dummy_rewarded comes back in the logged message.
        proxy->remoteConfig->config = bfn_test::AdsConfigFrom(
            R"({"mediation": "dummy", "interstitial_prefetch_delay": 100000, "rewarded_video_prefetch_delay": 100000,
                "interstitial_adslots": {"adslots": {"i": {"adunits": [
                    {"adunit": {"mediation": "dummy", "android_adunit_id": "dummy_interstitial"}}]}}},
                "rewarded_video_adslots": {"adslots": {"r": {"adunits": [
                    {"adunit": {"mediation": "dummy", "android_adunit_id": "dummy_rewarded"}}]}}}})");
        manager = std::make_unique<bfn::AdManager>(proxy);
        auto init = manager->Init();
        // Initialising needs frames to pass. If it does not complete, the fatal failure keeps the
        // test body from running.
        ASSERT_TRUE(StepUntil([&] { return init.IsCompleted(); }, 10, 0.005));
    }
    void TearDown() override {
        manager.reset();
        EngineTest::TearDown();
    }

    // This device on the packaged list of testers.
    void DebugMode() {
        // This id has to match a value in the testers container written below, or the device is an
        // ordinary player's.
        engine::PlatformRequests::SetDeviceUniqueIdentifier("device-42");
        const auto root = dataDir() / "resources";
        // An output stream creates no folders, so they are made before the file.
        std::filesystem::create_directories(root / HasOfflineDebugIdfv::ContainerFolder);
        std::ofstream(root / (HasOfflineDebugIdfv::ContainerPath() + ".json"))
            << R"({"containers":[{"name":"testers","values":["device-42"]}]})";
        // The root is switched only after the list is written and its stream has closed.
        engine::Resources::SetRoot(root);
    }

    // Counts the analytics events recorded under exactly this name, so the caller passes the whole
    // event name.
    std::size_t Loads(const char* kind) const { return proxy->analytics->Named(kind).size(); }

    std::shared_ptr<bfn_test::FakeProxy> proxy = std::make_shared<bfn_test::FakeProxy>();
    std::unique_ptr<bfn::AdManager> manager;
};

TEST_F(DesktopDummyAdFillerTest, APlayersRequestsStayUnanswered) {
    // DebugMode() is left out on purpose: the device is on no list of testers here.
    DebugState::SetDebugAdsEnabled(true);
    manager->RequestRewardedVideo();
    manager->RequestInterstitial();
    DesktopDummyAdFiller::FillPendingRequests();
    EXPECT_FALSE(manager->HasCachedRewardedVideo()) << "the flag alone, outside debug mode, loads nothing";
    EXPECT_FALSE(manager->HasCachedInterstitial());
}

TEST_F(DesktopDummyAdFillerTest, ATestersDebugFlagAnswersEachRequestOnce) {
    DebugMode();
    manager->RequestRewardedVideo();
    manager->RequestInterstitial();
    DesktopDummyAdFiller::FillPendingRequests();
    EXPECT_FALSE(manager->HasCachedRewardedVideo()) << "debug mode without the flag";
    DebugState::SetDebugAdsEnabled(true);
    // No new request is made in between, so the filler's earlier call must have left both pending.
    DesktopDummyAdFiller::FillPendingRequests();
    EXPECT_TRUE(manager->HasCachedRewardedVideo());
    EXPECT_TRUE(manager->HasCachedInterstitial());
    // Nothing is pending any more, so this call must not add a second success event of either
    // kind.
    DesktopDummyAdFiller::FillPendingRequests();
    EXPECT_EQ(Loads("Ad_Request_Success_Rewarded"), 1u) << "a request is answered once";
    EXPECT_EQ(Loads("Ad_Request_Success_Interstitial"), 1u);
    EXPECT_TRUE(lexiburst::test::TestEnvironment::Log().ContainsSubstring(
        engine::LogLevel::Info, "[BFNSDK][Ads] Loaded rewarded video (dummy,\"dummy_rewarded\",rv)"));
}

}  // namespace
}  // namespace lexiburst
