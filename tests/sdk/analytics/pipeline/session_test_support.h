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

class ScriptedLifecycleEvents final : public bfn::ILifecycleEvents {
public:
    engine::NewSubscription AddApplicationPauseHandler(bfn::ApplicationPauseEventHandler handler) override {
        return pause.Add(std::move(handler));
    }
    void RemoveApplicationPauseHandler(engine::EventToken token) override { pause.Remove(token); }
    engine::NewSubscription AddApplicationFocusHandler(bfn::ApplicationFocusEventHandler handler) override {
        return focus.Add(std::move(handler));
    }
    void RemoveApplicationFocusHandler(engine::EventToken token) override { focus.Remove(token); }
    engine::NewSubscription AddUpdateHandler(bfn::UpdateEventHandler handler) override {
        return update.Add(std::move(handler));
    }
    void RemoveUpdateHandler(engine::EventToken token) override { update.Remove(token); }
    engine::Task<bool> AsyncYieldInstruction(bfn::YieldInstruction) override { return engine::Task<bool>::FromResult(true); }

    engine::Event<bool> pause;
    engine::Event<bool> focus;
    engine::Event<float> update;
};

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
