#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "engine/tasks/task.h"
#include "sdk/analytics/pipeline/analytics_handlers.h"
#include "sdk/analytics/pipeline/analytics_proxy.h"
#include "sdk/analytics/sinks/binary_queue.h"
#include "sdk/analytics/sinks/stat.h"
#include "sdk/core/logging/logger.h"

namespace bfn {

// Event ids that run 1, 2, 3 … over the life of the install: the count is
// kept in the proxy's stored analytics data.
class EventIdProvider {
public:
    explicit EventIdProvider(std::shared_ptr<IAnalyticsProxy> proxy);
    std::int32_t GetEventId();

private:
    std::shared_ptr<IAnalyticsProxy> _proxy;
};

// Every event is valid for the own backend; nothing consults it yet.
class BrightfenAnalyticsValidator {
public:
    bool ValidateEvent(const AnalyticsEvent&) const { return true; }
};

// Carries every event that reaches it to the publisher's own backend. Each
// event becomes a record, kept in memory and in the queue file
// "new_bfn_analytics_binary_queue" until the backend has accepted it, so
// nothing is lost across restarts, outages or crashes. One send loop at a
// time uploads the head of the queue in batches of at most 50 through the
// proxy, removing records only after an accepted batch and trying again
// 30 s after any failure. When the file fails, the run goes on with the
// records in memory. Main thread only; the loop never blocks a frame.
class BrightfenAnalyticsSink final : public IAnalyticsSink {
public:
    static constexpr const char* AdImpressionBannerName = "Ad_Impression_Banner";
    static constexpr const char* AnalyticsBinaryQueuePath = "new_bfn_analytics_binary_queue";
    static constexpr int BatchSize = 50;
    static constexpr int RetryDelayMilliseconds = 30'000;
    static constexpr std::size_t RequestCapacity = 524'288;

    BrightfenAnalyticsSink(std::shared_ptr<ILogger<>> logger, std::shared_ptr<IAnalyticsProxy> proxy);
    [[deprecated("This constructor is deprecated. Use new BrightfenAnalyticsSink(logger, proxy) instead.")]]
    explicit BrightfenAnalyticsSink(std::shared_ptr<IAnalyticsProxy> proxy);
    ~BrightfenAnalyticsSink() override;

    BrightfenAnalyticsSink(const BrightfenAnalyticsSink&) = delete;
    BrightfenAnalyticsSink& operator=(const BrightfenAnalyticsSink&) = delete;

    // Loads the records an earlier run left and, when there are any, starts
    // uploading them at once. A file that cannot be read is replaced by a new
    // empty one; throws only when that fails too.
    void Initialize() override;
    // Records the event (in memory and in the file) before it returns; only
    // the waits and the upload go on later.
    void SendEvent(const std::shared_ptr<AnalyticsEvent>& analyticsEvent) override;

    bool QueueIsEmpty() const;
    const std::shared_ptr<IAnalyticsProxy>& Proxy() const;

    // The state the asynchronous steps share; they hold it weakly, so a
    // sink that goes away ends them at their next step.
    struct State;

private:
    std::shared_ptr<State> _state;
};

}  // namespace bfn
