/*
 * Groups frames into short samples, sums the samples over a reporting period, and sends the share
 * of low samples and the mean rate. Enabling looks up the target frame rate and subscribes to
 * updates; frames are ignored until that target is known. Enough sent reports switch the collector
 * off.
 */
#include "sdk/analytics/telemetry/collectors/fps_collector.h"

#include <algorithm>

#include "engine/core/application.h"
#include "engine/tasks/task_scheduler.h"
#include "sdk/analytics/telemetry/collectors/target_frame_rate_helper.h"

namespace bfn {

FPSCollector::FPSCollector(std::shared_ptr<IMetricReporter> metricReporter,
                           std::shared_ptr<ITelemetryLifecycleHelper> lifecycleHelper,
                           std::shared_ptr<ILogger<>> logger)
    : MetricCollector(std::move(metricReporter), std::move(logger)), lifecycleHelper(std::move(lifecycleHelper)) {}

FPSCollector::~FPSCollector() { Unsubscribe(); }

void FPSCollector::Unsubscribe() {
    if (updateToken != 0) lifecycleHelper->RemoveUpdateHandler(std::exchange(updateToken, 0));
}

void FPSCollector::SetEnabled(bool enable) {
    Unsubscribe();
    if (!enable) return;
    RetrieveTargetFrameRate().Forget();
    updateToken = lifecycleHelper->AddUpdateHandler([this](float deltaTime) { OnUpdate(deltaTime); });
}

engine::Task<> FPSCollector::RetrieveTargetFrameRate() {
    const std::weak_ptr<int> alive = lifetime;
    // Waits at most 15 times 200 ms, 3 s in all, while the engine's value is -1; after that the
    // helper is asked regardless.
    for (int attempt = 0; attempt < TargetRetries && engine::Application::targetFrameRate == -1; ++attempt) {
        engine::Task<> delay = engine::Delay(TargetRetryDelayMs);
        co_await delay;
        if (alive.expired()) co_return;
    }
    targetFPS = TargetFrameRateHelper::GetActualTargetFrameRate();
    // A target of 60 keeps the threshold at 45, while a target of 30 lowers it to 30, so a game
    // capped at 30 is not judged against 45.
    lowFPSThreshold = std::min(targetFPS, DefaultFPSThreshold);
}

void FPSCollector::OnUpdate(float deltaTime) {
    if (targetFPS <= 0) return;
    Sample(deltaTime);
    HandleReporting(deltaTime);
}

void FPSCollector::Sample(float deltaTime) {
    framesInSample += 1;
    millisecsInSample += deltaTime;
    sampleDuration += deltaTime;
    if (sampleDuration < FrameSampleIntervalInSeconds) return;
    const float sampleRate = static_cast<float>(framesInSample) / millisecsInSample;
    aggregatedFPS += sampleRate;
    totalSamplesCounter += 1;
    if (sampleRate < static_cast<float>(lowFPSThreshold)) lowSamplesCounter += 1;
    framesInSample = 0;
    millisecsInSample = 0.0f;
    sampleDuration -= FrameSampleIntervalInSeconds;
}

void FPSCollector::HandleReporting(float deltaTime) {
    elapsedReportTime += deltaTime;
    if (elapsedReportTime < static_cast<float>(ReportingIntervalInSeconds)) return;
    // Copied and cleared before sending, so a period that SendReport discards does not leak into
    // the next one.
    const int lowSamples = lowSamplesCounter;
    const float aggregated = aggregatedFPS;
    const int totalSamples = totalSamplesCounter;
    lowSamplesCounter = 0;
    aggregatedFPS = 0.0f;
    totalSamplesCounter = 0;
    elapsedReportTime -= static_cast<float>(ReportingIntervalInSeconds);
    SendReport(lowSamples, aggregated, totalSamples);
}

void FPSCollector::SendReport(int lowSamples, float aggregated, int totalSamples) {
    // Also keeps the division below from dividing by zero.
    if (totalSamples == 0) {
        if (const auto* warning = Logger ? Logger->Warning() : nullptr)
            warning->Log("No frame data collected during the report period.");
        return;
    }
    const float average = aggregated / static_cast<float>(totalSamples);
    // With a target of 60, an average above 180 is dropped. Such a period does not count towards
    // the reports to be sent.
    if (average > 3.0f * static_cast<float>(targetFPS)) {
        if (const auto* warning = Logger ? Logger->Warning() : nullptr) warning->Log("Discarding unrealistic data");
        return;
    }
    // A percentage: 30 low samples of 600 give 5.
    ReportEvent(Metric::FrameStability, static_cast<float>(lowSamples) * 100.0f / static_cast<float>(totalSamples));
    ReportEvent(Metric::FrameAverage, average);
    reportsCounter += 1;
    // The count is kept, so after a later enabling the next report sent switches the collector off
    // again.
    if (reportsCounter >= ReportsToBeSent) SetEnabled(false);
}

}  // namespace bfn
