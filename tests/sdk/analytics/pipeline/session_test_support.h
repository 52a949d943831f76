#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/text/date_time.h"
#include "sdk/analytics/pipeline/analytics.h"
#include "sdk/analytics/pipeline/analytics_event.h"
#include "sdk/core/date_time/date_time_provider.h"
#include "sdk/core/lifecycle/lifecycle_events.h"
#include "tests/sdk/core/lifecycle/scripted_lifecycle_events.h"
#include "tests/sdk/analytics/pipeline/analytics_test_support.h"

// Test doubles for session tracking: a UTC clock the test sets, lifecycle
// events the test raises frame by frame, and a sink that keeps what it got.
namespace session_test {

class ManualUtcClock final : public bfn::IDateTimeProvider {
public:
    engine::DateTime UtcNow() const override { return now; }
    void Advance(double seconds) { now = now.AddSeconds(seconds); }
    engine::DateTime now = engine::DateTime(2026, 3, 5, 10, 15, 30, 0, engine::DateTimeKind::Utc);
};

using lifecycle_test::ScriptedLifecycleEvents;

// Keeps a copy of every event it is given.
class CapturingSink final : public bfn::IAnalyticsSink {
public:
    void Initialize() override {}
    void SendEvent(const std::shared_ptr<bfn::AnalyticsEvent>& event) override { events.emplace_back(*event); }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& event : events) names.push_back(event.Name);
        return names;
    }
    std::vector<bfn::AnalyticsEventProxy> events;
};

// A pipeline over a fake proxy whose every event reaches `sink`, under "Global".
inline std::shared_ptr<bfn::Analytics> MakeCapturingAnalytics(const std::shared_ptr<CapturingSink>& sink) {
    auto analytics = analytics_test::MakeAnalytics(std::make_shared<analytics_test::FakeProxy>());
    analytics->AddSinks({sink}, {"Global"});
    return analytics;
}

}  // namespace session_test
