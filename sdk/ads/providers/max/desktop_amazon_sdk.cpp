/*
 * Answers each bid request with a failure, never with a bid. LoadAd starts a task that waits one
 * frame and then queues the callback on the main thread, so callers get their answer
 * asynchronously. The accessors of AmazonSdk live here too, because the default instance is this
 * back-end.
 */
#include "sdk/ads/providers/max/desktop_amazon_sdk.h"

#include <utility>

#include "engine/core/main_thread_queue.h"
#include "engine/tasks/task_scheduler.h"

namespace bfn {

namespace {

class DesktopAdError final : public ApsAdError {
public:
    // Wrapped as a std::string, so an any_cast to const char* would not find it.
    std::any GetAdError() const override { return std::string(DesktopAmazonSdk::NoBidError); }
};

// The request in flight is held until it is answered, as the SDK would.
engine::Task<> FailAfterOneFrame(std::shared_ptr<ApsAdRequest> request) {
    co_await engine::Yield();
    engine::MainThreadQueue::Enqueue([request = std::move(request)] {
        // The callback is looked up only now, so one set after LoadAd but before this point still
        // runs.
        if (request->onFailedWithError) request->onFailedWithError(DesktopAdError{});
    });
}

class DesktopAdRequest final : public ApsAdRequest, public std::enable_shared_from_this<DesktopAdRequest> {
public:
    // shared_from_this needs a shared_ptr owner, hence make_shared in both factories.
    void LoadAd() override { FailAfterOneFrame(shared_from_this()).Forget(); }
};

}  // namespace

std::shared_ptr<ApsAdRequest> DesktopAmazonSdk::CreateInterstitialAdRequest(
    const std::string& /*slotId*/, std::shared_ptr<const ApsAdNetworkInfo> /*adNetworkInfo*/) {
    return std::make_shared<DesktopAdRequest>();
}

std::shared_ptr<ApsAdRequest> DesktopAmazonSdk::CreateBannerAdRequest(
    int /*width*/, int /*height*/, const std::string& /*slotId*/,
    std::shared_ptr<const ApsAdNetworkInfo> /*adNetworkInfo*/) {
    return std::make_shared<DesktopAdRequest>();
}

std::shared_ptr<IAmazonSdk> AmazonSdk::Instance() {
    // Made on first use, and again once the pointer has been cleared.
    if (!_instance) _instance = std::make_shared<DesktopAmazonSdk>();
    return _instance;
}

void AmazonSdk::SetInstance(std::shared_ptr<IAmazonSdk> sdk) { _instance = std::move(sdk); }

}  // namespace bfn
