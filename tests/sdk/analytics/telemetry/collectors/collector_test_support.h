#pragma once

#include <chrono>
#include <cstdint>
#include <thread>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "sdk/analytics/telemetry/host_telemetry_proxy.h"
#include "sdk/analytics/telemetry/metric.h"
#include "sdk/analytics/telemetry/reporter_interfaces.h"
#include "sdk/core/lifecycle/lifecycle_events.h"
#include "tests/sdk/analytics/telemetry/telemetry_test_support.h"
#include "tests/support/engine_test.h"

namespace collector_test {

// One report a collector let out.
struct Report {
    bfn::Metric metric = bfn::Metric::Undefined;
    std::optional<std::string> text;  // a string report
    float value = 0.0f;               // a float report, or a trace's milliseconds
    bool trace = false;
};

class RecordingMetricReporter final : public bfn::IMetricReporter {
public:
    void ReportEvent(bfn::Metric metric, const std::string& value) override { reports.push_back({metric, value, 0.0f}); }
    void ReportEvent(bfn::Metric metric, float value) override { reports.push_back({metric, std::nullopt, value}); }
    void ReportTrace(bfn::Metric metric, std::int32_t ms) override {
        reports.push_back({metric, std::nullopt, static_cast<float>(ms), true});
    }

    // The float values of one metric's events, in order.
    std::vector<float> Values(bfn::Metric metric) const {
        std::vector<float> values;
        for (const auto& report : reports)
            if (report.metric == metric && !report.trace && !report.text) values.push_back(report.value);
        return values;
    }
    std::vector<Report> reports;
};

// Collectors over the host's lifecycle helper on a real lifecycle object, so
// the tests step frames on the manual clock as the game does.
class CollectorTest : public lexiburst::test::EngineTest {
protected:
    CollectorTest() {
        events = bfn::LifecycleEventsFactory::CreateAsComponentOnNewSceneObject<bfn::LifecycleEvents>();
        lifecycle = std::make_shared<bfn::HostTelemetryLifecycleHelper>(*events);
    }

    // Steps frames of dt seconds until `seconds` have passed.
    void StepSeconds(double seconds, double dt = 1.0 / 60.0) {
        const auto frames = static_cast<int>(seconds / dt + 0.5);
        StepFrames(frames, dt);
    }

    // Steps frames until the condition holds, for at most `bound` of real
    // time: for work handed to a worker thread.
    template <typename Predicate>
    bool StepUntilWithin(Predicate condition, std::chrono::seconds bound = std::chrono::seconds(20)) {
        const auto deadline = std::chrono::steady_clock::now() + bound;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            StepFrame();
            std::this_thread::yield();
        }
        return true;
    }

    bfn::LifecycleEvents* events = nullptr;
    std::shared_ptr<bfn::HostTelemetryLifecycleHelper> lifecycle;
    std::shared_ptr<RecordingMetricReporter> reporter = std::make_shared<RecordingMetricReporter>();
    std::shared_ptr<bfn::ILogger<>> logger = telemetry_test::VerboseTelemetryLogger();
};

}  // namespace collector_test
