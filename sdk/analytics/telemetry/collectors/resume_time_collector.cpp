/*
 * Measures how long the app takes to come back. The pause handler starts MeasureResumeTime on a
 * return that passes the filters, which waits for the end of the frame and then asks the
 * resume-time helper for the milliseconds. The focus and ad handlers only record what those
 * filters need. SetEnabled registers and drops the handlers, and the collector switches itself off
 * once its reports are used up.
 */
#include "sdk/analytics/telemetry/collectors/resume_time_collector.h"

#include <cmath>
#include <utility>

#include "engine/core/time.h"
#include "sdk/analytics/telemetry/telemetry_config.h"

namespace bfn {

ResumeTimeCollector::ResumeTimeCollector(std::shared_ptr<IMetricReporter> metricReporter,
                                         std::shared_ptr<ITelemetryLifecycleHelper> lifecycleHelper,
                                         std::shared_ptr<ITelemetryAdsHelper> adsHelper,
                                         std::shared_ptr<ILogger<>> logger)
    : MetricCollector(std::move(metricReporter), std::move(logger)),
      lifecycleHelper(std::move(lifecycleHelper)),
      adsHelper(std::move(adsHelper)),
      maxPauseUnfocusEventsGap(CollectorsConfig::ResumeTime::MaxPauseUnfocusEventGapInSeconds) {}

ResumeTimeCollector::~ResumeTimeCollector() { Unsubscribe(); }

void ResumeTimeCollector::Unsubscribe() {
    // A token of 0 means not registered; the exchange clears it, so a second call removes nothing.
    if (pauseToken != 0) lifecycleHelper->RemoveApplicationPauseHandler(std::exchange(pauseToken, 0));
    if (focusToken != 0) lifecycleHelper->RemoveApplicationFocusHandler(std::exchange(focusToken, 0));
    if (adsHelper) {
        if (adWasShownToken != 0) adsHelper->RemoveAdWasShownHandler(std::exchange(adWasShownToken, 0));
        if (adWillBeShownToken != 0) adsHelper->RemoveAdWillBeShownHandler(std::exchange(adWillBeShownToken, 0));
    }
}

void ResumeTimeCollector::SetEnabled(bool enable) {
    if (enable == isEnabled) return;
    // With the reports used up, a request to enable takes the switch-off path below and the
    // collector stays off.
    if (enable && reportsCounter < ReportsToBeSent) {
        waitForEndOfFrame.emplace();
        // Handlers are still registered if the helper threw during the last enabling, since
        // isEnabled is set only after it; without this they would be registered twice.
        Unsubscribe();
        pauseToken = lifecycleHelper->AddApplicationPauseHandler([this](bool paused) { OnApplicationPause(paused); });
        focusToken = lifecycleHelper->AddApplicationFocusHandler([this](bool focus) { OnApplicationFocus(focus); });
        if (adsHelper) {
            adWasShownToken = adsHelper->AddAdWasShownHandler([this] { isAdBeingShown = false; });
            adWillBeShownToken = adsHelper->AddAdWillBeShownHandler([this] { isAdBeingShown = true; });
        }
        resumeTimeHelper.SetEnabled(true);
        isEnabled = true;
        return;
    }
    waitForEndOfFrame.reset();
    Unsubscribe();
    isEnabled = false;
    resumeTimeHelper.SetEnabled(false);
}

void ResumeTimeCollector::OnApplicationFocus(bool focus) {
    if (!focus) unfocusDetectionTime = engine::Time::realtimeSinceStartup();
}

void ResumeTimeCollector::OnApplicationPause(bool paused) {
    if (paused) {
        pauseDetectionTime = engine::Time::realtimeSinceStartup();
        return;
    }
    if (isAdBeingShown) {
        isAdBeingShown = false;
        return;
    }
    // Unless both times were seen there is no gap, and the return is measured. If the limit were 1
    // s, focus lost at 10.0 and a pause at 12.5 would differ by 2.5 and the return would be
    // dropped.
    const bool gapExceeded = unfocusDetectionTime && pauseDetectionTime &&
                             std::fabs(*unfocusDetectionTime - *pauseDetectionTime) > maxPauseUnfocusEventsGap;
    unfocusDetectionTime.reset();
    pauseDetectionTime.reset();
    if (gapExceeded) return;
    MeasureResumeTime().Forget();
}

engine::Task<> ResumeTimeCollector::MeasureResumeTime() {
    if (!waitForEndOfFrame) co_return;
    // The collector may be destroyed while the frame is awaited, so the weak pointer lives in the
    // coroutine and is tested before a member is read.
    const std::weak_ptr<int> alive = lifetime;
    engine::Task<bool> endOfFrame = lifecycleHelper->AsyncYieldInstruction(*waitForEndOfFrame);
    co_await endOfFrame;
    // Switched off or gone during the frame: nothing is measured.
    if (alive.expired() || !isEnabled) co_return;
    const std::int32_t milliseconds = resumeTimeHelper.GetMillisecondsSinceResumeAttempt();
    // The helper answers -1 when it has no plug-in object; such a return uses up none of the
    // reports.
    if (milliseconds < 0) co_return;
    ReportEvent(Metric::ResumeTime, static_cast<float>(milliseconds));
    ReportTrace(Metric::ResumeTime, milliseconds);
    reportsCounter += 1;
    if (reportsCounter >= ReportsToBeSent) SetEnabled(false);
}

}  // namespace bfn
