/*
 * Answers each load and show with a failure, so that the ad flow can run where there are no ads.
 * Each event goes through NextFrame, which waits a frame, queues the raise on the main thread and
 * holds the back-end only weakly. Banner and debugger calls raise nothing and leave just a log
 * line.
 */
#include "sdk/ads/providers/max/desktop_max_sdk.h"

#include <utility>

#include "engine/core/main_thread_queue.h"
#include "engine/tasks/task_scheduler.h"
#include "sdk/core/logging/log.h"

namespace bfn {

namespace {

// Stands for the ad record in display failures, as there is no ad to describe.
const std::optional<MaxSdkAdInfo> NoAdInfo;

// Takes its arguments by value because the coroutine outlives the call that started it; references
// could dangle after the yield.
engine::Task<> AfterOneFrame(std::weak_ptr<DesktopMaxSdk> sdk, std::function<void(MaxSdkCallbacks&)> raise) {
    co_await engine::Yield();
    engine::MainThreadQueue::Enqueue([sdk = std::move(sdk), raise = std::move(raise)] {
        // The lock keeps the back-end alive while listeners run, even if one of them drops its
        // last other owner.
        if (const auto alive = sdk.lock()) raise(alive->Callbacks());
    });
}

void LogVerbose(const std::string& text) { Log::Verbose("[BFNSDK][Ads][MAX] Desktop: " + text); }

}  // namespace

void DesktopMaxSdk::NextFrame(std::function<void(MaxSdkCallbacks&)> raise) {
    // weak_from_this is empty unless a shared_ptr owns this object, and then no event would be
    // raised.
    AfterOneFrame(weak_from_this(), std::move(raise)).Forget();
}

void DesktopMaxSdk::InitializeSdk(const std::optional<std::vector<std::string>>& /*adUnitIds*/) {
    NextFrame([](MaxSdkCallbacks& c) { c.OnSdkInitializedEvent.Raise(); });
}

void DesktopMaxSdk::LoadInterstitial(const std::string& adUnitId) {
    // The id is captured by copy, as the caller's string may be gone a frame later.
    NextFrame([adUnitId](MaxSdkCallbacks& c) {
        c.Interstitial.OnAdLoadFailedEvent.Raise(adUnitId, MaxSdkErrorInfo{MaxErrorCode::NoFill, "No fill"});
    });
}

void DesktopMaxSdk::ShowInterstitial(const std::string& adUnitId) {
    // A show needs an answer even though no ad is ready: a provider that waits for the show to end
    // runs its completion on this event.
    NextFrame([adUnitId](MaxSdkCallbacks& c) {
        c.Interstitial.OnAdDisplayFailedEvent.Raise(
            adUnitId, MaxSdkErrorInfo{MaxErrorCode::FullscreenAdNotReady, "Ad not ready"}, NoAdInfo);
    });
}

void DesktopMaxSdk::LoadRewardedAd(const std::string& adUnitId) {
    NextFrame([adUnitId](MaxSdkCallbacks& c) {
        c.Rewarded.OnAdLoadFailedEvent.Raise(adUnitId, MaxSdkErrorInfo{MaxErrorCode::NoFill, "No fill"});
    });
}

void DesktopMaxSdk::ShowRewardedAd(const std::string& adUnitId) {
    NextFrame([adUnitId](MaxSdkCallbacks& c) {
        c.Rewarded.OnAdDisplayFailedEvent.Raise(
            adUnitId, MaxSdkErrorInfo{MaxErrorCode::FullscreenAdNotReady, "Ad not ready"}, NoAdInfo);
    });
}

void DesktopMaxSdk::SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                            const std::string& value) {
    LogVerbose("SetBannerExtraParameter \"" + adUnitId + "\" " + key + " " + value);
}

void DesktopMaxSdk::SetBannerLocalExtraParameter(const std::string& adUnitId, const std::string& key, std::any) {
    // The value is left out because a std::any has no general text form.
    LogVerbose("SetBannerLocalExtraParameter \"" + adUnitId + "\" " + key);
}

void DesktopMaxSdk::CreateBanner(const std::string& adUnitId, MaxBannerPosition position) {
    LogVerbose("CreateBanner \"" + adUnitId + "\" " + std::to_string(static_cast<int>(position)));
}

void DesktopMaxSdk::ShowBanner(const std::string& adUnitId) { LogVerbose("ShowBanner \"" + adUnitId + "\""); }
void DesktopMaxSdk::HideBanner(const std::string& adUnitId) { LogVerbose("HideBanner \"" + adUnitId + "\""); }
void DesktopMaxSdk::DestroyBanner(const std::string& adUnitId) { LogVerbose("DestroyBanner \"" + adUnitId + "\""); }
void DesktopMaxSdk::ShowMediationDebugger() { LogVerbose("ShowMediationDebugger"); }

}  // namespace bfn
