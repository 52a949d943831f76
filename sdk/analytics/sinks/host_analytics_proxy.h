#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "sdk/analytics/pipeline/analytics_proxy.h"
#include "sdk/analytics/sinks/analytics_remote_config.h"
#include "sdk/analytics/sinks/host_analytics_data.h"
#include "sdk/analytics/sinks/host_firebase_config.h"
#include "sdk/core/app_info/app_info_provider.h"
#include "sdk/core/data/data_source.h"
#include "sdk/core/date_time/date_time_provider.h"
#include "sdk/core/device/device_info_provider.h"
#include "sdk/core/http/http_connection.h"
#include "sdk/core/logging/logger_factory.h"

namespace bfn {

// The host's side of the analytics library: app information, the device,
// the clock, the two remote-configuration records, the stored analytics
// data and the upload connection. This host has no AppsFlyer nor Adjust
// hooks, never learns of an advertising-id change and keeps no session
// snapshot. Main thread only.
class HostAnalyticsProxy final : public IAnalyticsProxy {
public:
    static constexpr const char* AnalyticsUri = "events/log";

    // Loads the stored analytics data; a file that cannot be read is logged
    // and the default record is used, which the next save writes back.
    HostAnalyticsProxy(std::shared_ptr<IAppInfoProvider> appInfoProvider,
                       std::shared_ptr<IDeviceInfoProvider> deviceInfoProvider,
                       std::shared_ptr<IDateTimeProvider> dateTimeProvider,
                       std::shared_ptr<IDataSource<AnalyticsRemoteConfig>> analyticsConfigDataSource,
                       std::shared_ptr<IDataSource<HostFirebaseConfig>> firebaseConfigDataSource,
                       std::shared_ptr<IMutableDataSource<HostAnalyticsData>> analyticsDataSource,
                       std::shared_ptr<IHttpConnection> connection, ILoggerFactory& loggerFactory);
    ~HostAnalyticsProxy() override;

    HostAnalyticsProxy(const HostAnalyticsProxy&) = delete;
    HostAnalyticsProxy& operator=(const HostAnalyticsProxy&) = delete;

    engine::NewSubscription AddIdfaUpdatedHandler(std::function<void()> handler) override;
    void RemoveIdfaUpdatedHandler(engine::EventToken token) override;
    bool UpdatingUser() const override;
    std::optional<std::string> Token() const override;
    // A new wait on every call: done once the game-server token is there (an
    // empty one counts), checked once a frame.
    engine::Task<> InitCallTask() override;
    // POSTs the batch to "events/log"; throws std::runtime_error "Failed to
    // send events to server" for any status but 200.
    engine::Task<> SendAnalyticsEventsAsync(std::string postContent) override;
    std::shared_ptr<ISessionInfo> GetSessionInfo() override { return nullptr; }
    std::shared_ptr<IAnalyticsData> GetAnalyticsData() override { return _analyticsData; }
    // Keeps the record and saves it.
    void SetAnalyticsData(std::shared_ptr<IAnalyticsData> data) override;
    bool IsIdfaAuthorized() const override { return false; }
    void InitAppsFlyer() override {}
    std::shared_ptr<IMemoryInfo> GetMemoryInfo() override;
    engine::DateTime GetDateTimeNowUtc() override;
    void SendAppsFlyerEvent(const std::string&) override {}
    void InitAdjust() override {}
    void SendAdjustEvent(const std::string&, const OrderedDictionary<std::string, std::string>&) override {}
    std::shared_ptr<IAnalyticsConfigData> GetConfigData() override;
    std::shared_ptr<IFirebaseConfig> GetFirebaseConfig() override;

private:
    engine::Event<> IdfaUpdated;
    std::shared_ptr<IAppInfoProvider> _appInfoProvider;
    std::shared_ptr<IDeviceInfoProvider> _deviceInfoProvider;
    std::shared_ptr<IDateTimeProvider> _dateTimeProvider;
    std::shared_ptr<IDataSource<AnalyticsRemoteConfig>> _analyticsConfigDataSource;
    std::shared_ptr<IDataSource<HostFirebaseConfig>> _firebaseConfigDataSource;
    std::shared_ptr<IMutableDataSource<HostAnalyticsData>> _analyticsDataSource;
    std::shared_ptr<IHttpConnection> _connection;
    std::shared_ptr<HostAnalyticsData> _analyticsData;
    std::shared_ptr<ILogger<HostAnalyticsProxy>> _logger;
};

}  // namespace bfn
