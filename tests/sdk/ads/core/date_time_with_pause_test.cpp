/*
 * Checks that DateTimeWithPause measures elapsed time with or without the time spent paused. A
 * stamp holds the moment and the pause total at its creation, and SecondsPassed compares both with
 * their current values.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/text/date_time.h"
#include "sdk/ads/core/ad_manager.h"
#include "sdk/ads/core/date_time_with_pause.h"
#include "tests/sdk/ads/core/ads_test_support.h"
#include "tests/support/engine_test.h"

namespace {

class DateTimeWithPauseTest : public lexiburst::test::EngineTest {
protected:
    void SetUp() override {
        // The clock reads the member at each call, so a test moves time on by assigning to now.
        engine::DateTime::SetUtcClock([this] { return now; });
    }
    engine::DateTime now = engine::DateTime(2024, 3, 5, 7, 0, 0, 0, engine::DateTimeKind::Utc);
    std::shared_ptr<bfn_test::FakeProxy> proxy = std::make_shared<bfn_test::FakeProxy>();
};

TEST_F(DateTimeWithPauseTest, PausedSecondsAreLeftOutOnlyWhenAsked) {
    bfn::AdManager manager(proxy);  // the pause clock is the last manager's proxy
    proxy->totalPauseTime = 12.0f;
    const bfn::DateTimeWithPause stamp = bfn::DateTimeWithPause::UtcNow();
    EXPECT_FLOAT_EQ(stamp.Pause, 12.0f);
    now = now.AddSeconds(100);
    proxy->totalPauseTime = 42.0f;
    // The clock moved 100 s while the pause total grew from 12 to 42, so 100 - 30 = 70. The 12 s
    // paused before the stamp do not count.
    EXPECT_DOUBLE_EQ(stamp.SecondsPassed(false), 70.0);
    EXPECT_DOUBLE_EQ(stamp.SecondsPassed(true), 100.0);
}

TEST_F(DateTimeWithPauseTest, WithoutAManagerNothingIsPaused) {
    const bfn::DateTimeWithPause stamp = bfn::DateTimeWithPause::UtcNow();
    now = now.AddSeconds(5);
    EXPECT_DOUBLE_EQ(stamp.SecondsPassed(false), 5.0);
}

}  // namespace
