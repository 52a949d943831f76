#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/tasks/task.h"
#include "engine/text/date_time.h"
#include "sdk/analytics/pipeline/ordered_dictionary.h"

namespace bfn {

using AnalyticsMilestoneTable = OrderedDictionary<std::string, std::vector<std::int32_t>>;

// The analytics configuration the host hands to the library.
class IAnalyticsConfigData {
public:
    virtual ~IAnalyticsConfigData() = default;
    virtual const std::optional<std::vector<std::string>>& AppsflyerEventAllowlist() const = 0;
    virtual const std::optional<std::string>& AppsflyerEventWhitelist() const = 0;
    virtual std::int32_t AnalyticsBatchingStartupDuration() const = 0;  // ms
    virtual std::int32_t AnalyticsBatchingDelay() const = 0;            // ms
    virtual std::int32_t AnalyticsBatchingDelayStartup() const = 0;     // ms
    virtual const std::optional<AnalyticsMilestoneTable>& AnalyticsMilestones() const = 0;
};

// What the library stores between runs.
class IAnalyticsData {
public:
    virtual ~IAnalyticsData() = default;
    virtual const std::string& GameRoundId() const = 0;
    virtual void SetGameRoundId(std::string gameRoundId) = 0;
    virtual std::int32_t EventCounter() const = 0;
    virtual void SetEventCounter(std::int32_t eventCounter) = 0;
};

class IFirebaseConfig {
public:
    virtual ~IFirebaseConfig() = default;
    virtual const std::optional<std::set<std::string>>& EventAllowlist() const = 0;
};

class IMemoryInfo {
public:
    virtual ~IMemoryInfo() = default;
    virtual std::int64_t TotalMemory() const = 0;      // bytes
    virtual std::int64_t AvailableMemory() const = 0;  // bytes
    virtual bool IsLowMemory() const = 0;
};

class ISessionInfo {
public:
    using TimeSpan = engine::DateTime::Ticks;

    virtual ~ISessionInfo() = default;
    virtual std::int32_t SessionNumber() const = 0;
    virtual engine::DateTime SessionStartTime() const = 0;
    virtual TimeSpan SessionLength() const = 0;
    virtual TimeSpan SessionLastBreakLength() const = 0;
    virtual TimeSpan SessionTotalBreakLength() const = 0;
};

// Everything the analytics library reaches outside itself: the clock, the
// stored analytics data, configuration, the game-server token and the wait
// for it, memory, the upload endpoint and the vendor hooks. Main thread only.
class IAnalyticsProxy {
public:
    virtual ~IAnalyticsProxy() = default;

    virtual engine::NewSubscription AddIdfaUpdatedHandler(std::function<void()> handler) = 0;
    virtual void RemoveIdfaUpdatedHandler(engine::EventToken token) = 0;
    // True when this run's app version differs from the one recorded before.
    virtual bool UpdatingUser() const = 0;
    // The game-server token; none until a session has set it once.
    virtual std::optional<std::string> Token() const = 0;
    // Completes once the game-server token is there.
    virtual engine::Task<> InitCallTask() = 0;
    // Uploads one batch; fails (throws) when the server does not accept it.
    virtual engine::Task<> SendAnalyticsEventsAsync(std::string postContent) = 0;
    virtual std::shared_ptr<ISessionInfo> GetSessionInfo() = 0;
    virtual std::shared_ptr<IAnalyticsData> GetAnalyticsData() = 0;
    virtual void SetAnalyticsData(std::shared_ptr<IAnalyticsData> data) = 0;
    virtual bool IsIdfaAuthorized() const = 0;
    virtual void InitAppsFlyer() = 0;
    virtual std::shared_ptr<IMemoryInfo> GetMemoryInfo() = 0;
    virtual engine::DateTime GetDateTimeNowUtc() = 0;
    virtual void SendAppsFlyerEvent(const std::string& eventName) = 0;
    virtual void InitAdjust() = 0;
    virtual void SendAdjustEvent(const std::string& eventName,
                                 const OrderedDictionary<std::string, std::string>& payload) = 0;
    // Never null: the remote record or the default one.
    virtual std::shared_ptr<IAnalyticsConfigData> GetConfigData() = 0;
    virtual std::shared_ptr<IFirebaseConfig> GetFirebaseConfig() = 0;
};

}  // namespace bfn
