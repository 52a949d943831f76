/*
 * Pins down what AnalyticsTrackerDecorator writes into an event's Data, and in which order. The
 * fixture fixes the app version and the proxy's clock, so the result can be compared as whole JSON
 * text. Three tests decorate an event directly, while the last sends one through a pipeline with a
 * recording sink to show that a key clash does not stop delivery.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/json/json.h"
#include "engine/net/network_reachability.h"
#include "sdk/analytics/pipeline/analytics.h"
#include "sdk/analytics/sinks/analytics_tracker_decorator.h"
#include "sdk/analytics/sinks/host_session_info.h"
#include "sdk/analytics/sinks/stat.h"
#include "sdk/core/logging/logger_factory.h"
#include "tests/sdk/analytics/pipeline/analytics_test_support.h"
#include "tests/support/engine_test.h"

namespace {

using analytics_test::FakeProxy;

class AnalyticsTrackerDecoratorTest : public lexiburst::test::EngineTest {
protected:
    void SetUp() override {
        // The key clash test looks for a Warning entry, so the level must let warnings through.
        bfn::LoggerFactory::Default()->Settings().SetLogLevel(bfn::LogLevel::Warning);
        engine::Application::version = "2.4.1";
        // 2024-03-05 10:15:30 and 1,234,567 ticks.
        proxy->now = engine::DateTime(2024, 3, 5, 10, 15, 30, 0, engine::DateTimeKind::Utc) +
                     engine::DateTime::Ticks(1234567);
    }

    std::shared_ptr<bfn::AnalyticsEvent> Decorated() {
        auto event = analytics_test::MakeEvent("Game_End", {"Global"});
        decorator.DecorateEvent(event);
        return event;
    }

    // Declared before the decorator because members are built in declaration order and the
    // decorator's initialiser reads it.
    std::shared_ptr<FakeProxy> proxy = std::make_shared<FakeProxy>();
    bfn::AnalyticsTrackerDecorator decorator{proxy};
};

TEST_F(AnalyticsTrackerDecoratorTest, StampsVersionTimeAndReachabilityInThatOrder) {
    const auto event = Decorated();
    // One tick is 100 ns, so 1,234,567 ticks show up as the seven decimals .1234567. Comparing the
    // dumped text checks the key order as well as the values.
    EXPECT_EQ(bfn::ToJson(event->Data).dump(),
              R"({"app_version":"2.4.1","created_at":"2024-03-05T10:15:30.1234567Z","offline":false})");
    EXPECT_TRUE(event->Payload.empty());
}

TEST_F(AnalyticsTrackerDecoratorTest, TheSessionNumberComesOnlyWithSessionInfo) {
    proxy->sessionInfo = std::make_shared<bfn::HostSessionInfo>(12, proxy->now, bfn::ISessionInfo::TimeSpan(0),
                                                                bfn::ISessionInfo::TimeSpan(0),
                                                                bfn::ISessionInfo::TimeSpan(0));
    const auto event = Decorated();
    // Asserted rather than expected, because the next line dereferences the result.
    ASSERT_NE(event->Data.Find("session_number"), nullptr);
    EXPECT_EQ(*event->Data.Find("session_number"), bfn::AnalyticsValue(std::int32_t{12}));
    // The three usual stamps plus session_number.
    EXPECT_EQ(event->Data.size(), 4u);
}

TEST_F(AnalyticsTrackerDecoratorTest, WithoutNetworkTheEventAndItsOwnBackendRecordSayOffline) {
    engine::PlatformReachability::SetSource([] { return engine::NetworkReachability::NotReachable; });
    const auto event = Decorated();
    EXPECT_EQ(*event->Data.Find("offline"), bfn::AnalyticsValue(true));
    // The record is built from the decorated event, so its time and offline flag must agree with
    // what the decorator stamped.
    const std::string record = bfn::Stat::FromEvent(*event, 1, *proxy).Json();
    EXPECT_NE(record.find(R"("created_at":"2024-03-05T10:15:30.1234567Z")"), std::string::npos) << record;
    EXPECT_NE(record.find(R"("offline":true)"), std::string::npos) << record;
}

TEST_F(AnalyticsTrackerDecoratorTest, AKeyTheEventHoldsKeepsItsValueIsReportedAndTheEventGoesOn) {
    auto pipeline = analytics_test::MakeAnalytics(proxy);
    analytics_test::Journal journal;
    pipeline->AddDecorators({std::make_shared<bfn::AnalyticsTrackerDecorator>(proxy)}, {"Global"});
    pipeline->AddSinks({std::make_shared<analytics_test::RecordingSink>(journal, analytics_test::HandlerSetup{"sink"})},
                       {"Global"});
    pipeline->Init();
    auto event = analytics_test::MakeEvent("Screen_Shown", {"Global"});
    // Set before sending, so the key already exists when the decorator runs. It therefore stays
    // first in the dump below, with the two new keys behind it.
    event->Data.Set("created_at", "2020-01-01T00:00:00.0000000Z");
    pipeline->SendEvent(event);

    EXPECT_EQ(journal, analytics_test::Journal{"sink:Screen_Shown"});
    EXPECT_EQ(bfn::ToJson(event->Data).dump(),
              R"({"created_at":"2020-01-01T00:00:00.0000000Z","app_version":"2.4.1","offline":false})");
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning,
                               "[BFNSDK][Analytics]<AnalyticsTrackerDecorator> Event \"Screen_Shown\" already holds "
                               "\"created_at\"; its value is kept"));
    // The clash is reported as a warning and not through an exception.
    EXPECT_EQ(log().Count(engine::LogLevel::Exception), 0u);
}

}  // namespace
