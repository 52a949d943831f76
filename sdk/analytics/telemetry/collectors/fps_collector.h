#pragma once

#include <cstdint>
#include <memory>
#include <set>

#include "engine/core/subscription.h"
#include "sdk/analytics/telemetry/metric_collector.h"
#include "sdk/analytics/telemetry/telemetry_proxy.h"

namespace bfn {

// The frame rate in 0.1 s samples: every 60 s of frames, the share of
// samples below the low threshold and the average rate.
class FPSCollector final : public MetricCollector {
public:
    static constexpr int DefaultFPSThreshold = 45;
    static constexpr float FrameSampleIntervalInSeconds = 0.1f;
    static constexpr int ReportingIntervalInSeconds = 60;
    static constexpr int ReportsToBeSent = 6;
    // The target is looked for this often while the engine has none yet.
    static constexpr int TargetRetryDelayMs = 200;
    static constexpr int TargetRetries = 15;

    FPSCollector(std::shared_ptr<IMetricReporter> metricReporter,
                 std::shared_ptr<ITelemetryLifecycleHelper> lifecycleHelper, std::shared_ptr<ILogger<>> logger);
    ~FPSCollector() override;

    const std::set<Metric>& CollectableMetrics() const override { return _collectableMetrics; }
    // Switching on does not look at the reports already sent: a later pass
    // that keeps a frame metric on starts the frame rate again.
    void SetEnabled(bool enable) override;

    int TargetFPS() const { return targetFPS; }
    int LowFPSThreshold() const { return lowFPSThreshold; }
    int ReportsCounter() const { return reportsCounter; }

private:
    engine::Task<> RetrieveTargetFrameRate();
    void OnUpdate(float deltaTime);
    void Sample(float deltaTime);
    void HandleReporting(float deltaTime);
    void SendReport(int lowSamples, float aggregated, int totalSamples);
    void Unsubscribe();

    std::set<Metric> _collectableMetrics{Metric::FrameStability, Metric::FrameAverage};
    std::shared_ptr<ITelemetryLifecycleHelper> lifecycleHelper;
    engine::EventToken updateToken = 0;
    // Lets a pending target retrieval know the collector is gone.
    std::shared_ptr<int> lifetime = std::make_shared<int>(0);

    int targetFPS = 0;
    int lowFPSThreshold = DefaultFPSThreshold;
    int framesInSample = 0;
    float millisecsInSample = 0.0f;  // seconds, despite the name
    float sampleDuration = 0.0f;
    int totalSamplesCounter = 0;
    int lowSamplesCounter = 0;
    float aggregatedFPS = 0.0f;
    float elapsedReportTime = 0.0f;
    int reportsCounter = 0;
};

}  // namespace bfn
