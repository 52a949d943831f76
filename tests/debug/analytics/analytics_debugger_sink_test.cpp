/*
 * Checks that the analytics debugger sink records each event sent as indented JSON, tells its
 * subscribers, and can be read while another thread sends. The sink is a single shared instance
 * whose list outlives a test, so counts are compared with the size taken beforehand.
 */
#include <atomic>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

#include "debug/analytics/analytics_debugger_sink.h"
#include "engine/core/subscription.h"
#include "sdk/analytics/pipeline/analytics_event.h"
#include "tests/support/engine_test.h"

namespace {

using lexiburst::AnalyticsDebuggerSink;

std::shared_ptr<bfn::AnalyticsEvent> MakeEvent(std::string name) {
    auto analyticsEvent = std::make_shared<bfn::AnalyticsEvent>();
    analyticsEvent->Name = std::move(name);
    return analyticsEvent;
}

class AnalyticsDebuggerSinkTest : public lexiburst::test::EngineTest {};

TEST_F(AnalyticsDebuggerSinkTest, AnEventWithoutDataGivesTheProxysJsonWithoutAbsentMembers) {
    AnalyticsDebuggerSink& sink = AnalyticsDebuggerSink::Instance();
    const std::size_t before = sink.LoggedEvents().size();
    int updates = 0;
    // The subscription is held in a local so that it lasts until the end of the test.
    engine::Subscription heard = sink.SinkUpdated.Add([&] { ++updates; });
    sink.SendEvent(MakeEvent("level_start"));
    const auto events = sink.LoggedEvents();
    ASSERT_EQ(events.size(), before + 1);
    EXPECT_EQ(events.back().Name, "level_start");
    // Categories and payload were never filled, so their members are left out entirely, not
    // written as empty or null.
    EXPECT_EQ(events.back().Data, "{\n  \"Name\": \"level_start\"\n}");
    EXPECT_EQ(updates, 1);
}

TEST_F(AnalyticsDebuggerSinkTest, TheRecordHoldsTheWholeEventIndented) {
    auto analyticsEvent = MakeEvent("purchase");
    analyticsEvent->Categories = {"CoreEvent"};
    analyticsEvent->Payload.Set("amount", bfn::AnalyticsValue(5));
    AnalyticsDebuggerSink::Instance().SendEvent(analyticsEvent);
    EXPECT_EQ(AnalyticsDebuggerSink::Instance().LoggedEvents().back().Data,
              "{\n  \"Name\": \"purchase\",\n  \"Categories\": [\n    \"CoreEvent\"\n  ],\n  \"Payload\": {\n"
              "    \"amount\": 5\n  }\n}");
}

// Run under scripts/sanitize tsan: a worker sends while this thread reads
// and subscribes.
TEST_F(AnalyticsDebuggerSinkTest, EventsFromAWorkerRaceNoReader) {
    AnalyticsDebuggerSink& sink = AnalyticsDebuggerSink::Instance();
    const std::size_t before = sink.LoggedEvents().size();
    // Atomic because the handler runs while the worker sends, alongside this thread's own work.
    std::atomic<int> updates{0};
    engine::Subscription heard = sink.SinkUpdated.Add([&] { updates.fetch_add(1); });
    constexpr int kEvents = 200;
    std::thread worker([&] {
        for (int i = 0; i < kEvents; ++i) sink.SendEvent(MakeEvent("tick"));
    });
    std::size_t seen = before;
    for (int i = 0; i < kEvents; ++i) {
        const std::size_t now = sink.LoggedEvents().size();
        // How far the worker has got is unknown here, so the size can only be checked for not
        // shrinking.
        EXPECT_GE(now, seen) << "the list only grows";
        seen = now;
        // Adds a short-lived subscriber on each pass, so the subscriber list changes while the
        // worker is raising the same event.
        engine::Subscription passing = sink.SinkUpdated.Add([] {});
    }
    // Exact totals hold only after the join: 200 events sent, 200 added to the list and 200
    // updates heard.
    worker.join();
    EXPECT_EQ(sink.LoggedEvents().size(), before + kEvents);
    EXPECT_EQ(updates.load(), kEvents);
}

}  // namespace
