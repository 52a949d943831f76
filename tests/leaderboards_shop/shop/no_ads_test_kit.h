#pragma once

#include "engine/net/network_reachability.h"
#include "engine/text/date_time.h"
#include "tests/support/engine_test.h"

namespace shop_test {

// The game settings with ads on and the no-ads config on: the bundle on
// sale unless asked otherwise, the offer popup's cool-off (minutes) and
// daily limit as given. The model's own defaults are 0 for both.
void UseNoAdsConfig(int coolOff = 0, int limit = 0, bool bundle = true);

// Stored settings in the test's fresh data folder, the local zone at UTC,
// "now" pinned to the member and a reachability the test sets: what the
// no-ads offer's pacing and network checks read.
class PinnedNowTest : public lexiburst::test::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    void Offline() { reachability = engine::NetworkReachability::NotReachable; }

    engine::DateTime now = engine::DateTime(2025, 3, 14, 9, 5, 7, 0, engine::DateTimeKind::Utc);
    engine::NetworkReachability reachability = engine::NetworkReachability::ReachableViaLocalAreaNetwork;
};

}  // namespace shop_test
