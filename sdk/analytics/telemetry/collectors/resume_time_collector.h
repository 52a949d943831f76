#pragma once

#include <memory>
#include <optional>
#include <set>

#include "engine/scene/routine.h"
#include "sdk/analytics/telemetry/collectors/resume_time_helper.h"
#include "sdk/analytics/telemetry/metric_collector.h"
#include "sdk/analytics/telemetry/telemetry_proxy.h"

namespace bfn {

// The time from the activity's restart to the end of the first frame after
// the app comes back from the background, five times a run. Returns from an
// ad, and returns where focus went well before the pause (a system dialog
// first), are not measured.
class ResumeTimeCollector final : public MetricCollector {
public:
    static constexpr int ReportsToBeSent = 5;

    ResumeTimeCollector(std::shared_ptr<IMetricReporter> metricReporter,
                        std::shared_ptr<ITelemetryLifecycleHelper> lifecycleHelper,
                        std::shared_ptr<ITelemetryAdsHelper> adsHelper, std::shared_ptr<ILogger<>> logger);
    ~ResumeTimeCollector() override;

    const std::set<Metric>& CollectableMetrics() const override { return _collectableMetrics; }
    void SetEnabled(bool enable) override;

    int ReportsCounter() const { return reportsCounter; }

private:
    void OnApplicationFocus(bool focus);
    void OnApplicationPause(bool paused);
    engine::Task<> MeasureResumeTime();
    void Unsubscribe();

    std::set<Metric> _collectableMetrics{Metric::ResumeTime};
    std::shared_ptr<ITelemetryLifecycleHelper> lifecycleHelper;
    std::shared_ptr<ITelemetryAdsHelper> adsHelper;
    ResumeTimeHelper resumeTimeHelper;
    engine::EventToken pauseToken = 0;
    engine::EventToken focusToken = 0;
    engine::EventToken adWasShownToken = 0;
    engine::EventToken adWillBeShownToken = 0;
    bool isEnabled = false;
    int reportsCounter = 0;
    bool isAdBeingShown = false;
    // Real seconds since start-up when focus went and when the pause came;
    // none when not seen since the last return. The engine's steady clock,
    // so a change of the wall clock cannot make a gap.
    std::optional<double> unfocusDetectionTime;
    std::optional<double> pauseDetectionTime;
    float maxPauseUnfocusEventsGap;
    std::optional<engine::WaitForEndOfFrame> waitForEndOfFrame;
    std::shared_ptr<int> lifetime = std::make_shared<int>(0);
};

}  // namespace bfn
