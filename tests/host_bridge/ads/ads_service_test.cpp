/*
 * Runs AdsService against a scripted ad manager and a network whose connection is a plain flag, so
 * each test decides what the service sees. SetUp builds the service in a scene and hands it both
 * doubles; tests then set the doubles' fields, call the service and read back what reached the ad
 * manager. The state and banner checks are immediate, whereas shows return tasks that finish only
 * as frames are stepped.
 */
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "host_bridge/ads/ads_service.h"
#include "tests/host_bridge/host_test_support.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

class FixedNetwork final : public INetworkStateProvider {
public:
    bool connected = false;
    bool IsConnected() const override { return connected; }
    engine::Event<engine::NetworkReachability>& InternetReachabilityChanged() override { return changed; }
    engine::Event<engine::NetworkReachability> changed;
};

class AdsServiceTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        service = engine::SceneObject::Create("AdsService")->AddComponent<AdsService>();
        // The service gets the address of the fixture's network, so a test can flip connected
        // afterwards and the next state query sees it.
        service->Initialize(ads, &network, nullptr);
    }
    std::shared_ptr<test::FakeAdManager> ads = std::make_shared<test::FakeAdManager>();
    FixedNetwork network;
    AdsService* service = nullptr;
};

struct StateCase {
    const char* name;
    bool cached;
    bool connected;
    AdState state;
};

void PrintTo(const StateCase& c, std::ostream* os) { *os << c.name; }

class AdStateTest : public AdsServiceTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(AdStateTest, ACachedAdIsAvailableWhateverTheNetwork) {
    ads->cachedRewardedVideo = GetParam().cached;
    ads->cachedInterstitial = GetParam().cached;
    network.connected = GetParam().connected;
    EXPECT_EQ(service->RewardedVideoState(), GetParam().state);
    EXPECT_EQ(service->InterstitialState(), GetParam().state);
    EXPECT_EQ(service->HasCachedRewardedVideos(), GetParam().cached);
}

// With nothing cached the network decides between Offline and Loading; with an ad cached,
// cached_offline expects Available although connected is false.
INSTANTIATE_TEST_SUITE_P(States, AdStateTest,
                         ::testing::Values(StateCase{"offline", false, false, AdState::Offline},
                                           StateCase{"loading", false, true, AdState::Loading},
                                           StateCase{"cached_offline", true, false, AdState::Available}),
                         [](const ::testing::TestParamInfo<StateCase>& info) { return std::string(info.param.name); });

TEST_F(AdsServiceTest, BannersAreAskedForOnceAndHiddenOnlyWhenShown) {
    // Hiding before anything was shown must not reach the ad manager, and a repeated show or hide
    // adds no second request.
    service->HideBanners();
    EXPECT_EQ(ads->bannerHides, 0);
    service->ShowBanners();
    service->ShowBanners();
    EXPECT_EQ(ads->bannerShows, 1);
    EXPECT_TRUE(service->IsShowingBanners);
    service->HideBanners();
    service->HideBanners();
    EXPECT_EQ(ads->bannerHides, 1);
    EXPECT_FALSE(service->IsShowingBanners);
}

TEST_F(AdsServiceTest, AShowWaitsAFrameAndYieldsWhatTheAdsTaskSaid) {
    ads->taskResult = false;
    auto rewarded = service->ShowRewardedVideo("extra_lives");
    EXPECT_TRUE(ads->rewardedVideos.empty()) << "the ad is asked for a frame later";
    StepFrames(3);
    ASSERT_TRUE(rewarded.IsCompleted());
    // The false set in taskResult has to come through as an ordinary result: the task completes
    // and does not fault.
    EXPECT_FALSE(rewarded.GetResult());
    EXPECT_EQ(ads->rewardedVideos, std::vector<std::string>{"extra_lives"});

    ads->taskResult = true;
    auto interstitial = service->ShowInterstitial("game_end_win");
    StepFrames(3);
    ASSERT_TRUE(interstitial.IsCompleted());
    EXPECT_TRUE(interstitial.GetResult());

    ads->throwOnShow = true;
    auto failing = service->ShowInterstitial("game_end_win");
    StepFrames(3);
    EXPECT_TRUE(failing.IsFaulted()) << "the ad manager's fault reaches the caller";
}

}  // namespace
}  // namespace lexiburst
