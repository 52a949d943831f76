/*
 * Drives the network state provider with a fake reachability source and checks which changes it
 * raises. The fixture's platform field is what the source lambda returns, so a test changes the
 * network by assigning it, while events collects the raised values in order. Initialize reports an
 * online start at once; later changes are noticed by polling as StepFrames moves time on in 0.05 s
 * frames. The listener is attached before Initialize runs, so an event raised inside that call is
 * heard too.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "foundation/events/engine_network_state_provider.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using R = engine::NetworkReachability;

class NetworkStateProviderTest : public test::EngineTest {
protected:
    NetworkStateProviderTest() {
        // The lambda captures the fixture, so later writes to platform show up in the provider's
        // next read.
        engine::PlatformReachability::SetSource([this] { return platform; });
        provider = engine::SceneObject::Create("Network")->AddComponent<EngineNetworkStateProvider>();
        provider->InternetReachabilityChanged().Add([this](R r) { events.push_back(r); });
    }

    R platform = R::NotReachable;
    EngineNetworkStateProvider* provider = nullptr;
    std::vector<R> events;
};

TEST_F(NetworkStateProviderTest, StartingOfflineRaisesNothing) {
    provider->Initialize();
    // 200 frames of 0.05 s make 10 s, several polls long, so a repeated offline reading must not
    // raise an event either.
    StepFrames(200, 0.05);
    EXPECT_FALSE(provider->IsConnected());
    EXPECT_TRUE(events.empty());
}

TEST_F(NetworkStateProviderTest, StartingOnlineRaisesOnceAtOnce) {
    platform = R::ReachableViaCarrierDataNetwork;
    provider->Initialize();
    EXPECT_EQ(events, (std::vector<R>{R::ReachableViaCarrierDataNetwork}));
    EXPECT_TRUE(provider->IsConnected());
    StepFrames(100, 0.05);
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(NetworkStateProviderTest, AFlappingNetworkIsReportedWithinOneInterval) {
    platform = R::ReachableViaLocalAreaNetwork;
    provider->Initialize();
    ASSERT_EQ(events.size(), 1u);

    platform = R::NotReachable;
    // 45 frames of 0.05 s allow 2.25 s, slightly more than one interval.
    EXPECT_TRUE(StepUntil([&] { return events.size() == 2; }, 45, 0.05));  // within about 2 s
    EXPECT_FALSE(provider->IsConnected());

    platform = R::ReachableViaLocalAreaNetwork;
    EXPECT_TRUE(StepUntil([&] { return events.size() == 3; }, 45, 0.05));
    EXPECT_EQ(events, (std::vector<R>{R::ReachableViaLocalAreaNetwork, R::NotReachable,
                                      R::ReachableViaLocalAreaNetwork}));
    EXPECT_TRUE(provider->IsConnected());
}

TEST_F(NetworkStateProviderTest, DisposeStopsThePolling) {
    provider->Initialize();
    provider->Initialize();  // a second start does not poll twice
    provider->Dispose();
    // The network comes up only after Dispose, and 5 s follow, so a single poll left running would
    // add an event.
    platform = R::ReachableViaLocalAreaNetwork;
    StepFrames(100, 0.05);
    EXPECT_TRUE(events.empty());
}

TEST_F(NetworkStateProviderTest, TheDesktopDefaultIsOnline) {
    engine::PlatformReachability::SetSource(nullptr);
    EXPECT_EQ(engine::PlatformReachability::Read(), R::ReachableViaLocalAreaNetwork);
}

}  // namespace
}  // namespace lexiburst
