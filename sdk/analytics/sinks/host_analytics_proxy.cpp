/*
 * Serves the analytics pipeline from the host's providers, data sources and connection. The
 * constructor settles the stored record, so _analyticsData is not null from then on;
 * SetAnalyticsData replaces it in memory before saving it. The two configuration records are not
 * kept here but asked of their sources at each call. The token wait and the upload are free
 * coroutines that hold their own shared pointers and so do not depend on the proxy's lifetime.
 */
#include "sdk/analytics/sinks/host_analytics_proxy.h"

#include <stdexcept>

#include "engine/tasks/task_scheduler.h"
#include "sdk/analytics/pipeline/analytics_logger.h"
#include "sdk/analytics/sinks/host_memory_info.h"

namespace bfn {

namespace {

// The provider comes by value, so the coroutine keeps it alive across its waits even if the proxy
// has been destroyed meanwhile.
engine::Task<> WaitForGameServerToken(std::shared_ptr<IAppInfoProvider> appInfoProvider) {
    while (!appInfoProvider->GameServerToken()) co_await engine::Yield();
}

// Owns the connection for the same reason as the wait above: a request can outlast the proxy that
// started it.
engine::Task<> Upload(std::shared_ptr<IHttpConnection> connection, std::string postContent) {
    const HttpResponse<> response =
        co_await connection->Send(HostAnalyticsProxy::AnalyticsUri, std::move(postContent), HttpMethod::Post());
    // Other success codes fail too: a 204 throws just as a 500 does. An exception from Send itself
    // passes through unchanged.
    if (response.StatusCode() != 200) throw std::runtime_error("Failed to send events to server");
}

// The record a data source gives, else a new default one.
template <typename Record>
std::shared_ptr<Record> LoadedOrDefault(IDataSource<Record>* source) {
    if (source) {
        try {
            // A load without a record falls through to the default at the end. Exceptions other
            // than std::logic_error reach the caller.
            if (auto record = source->Load().Result) return record;
        } catch (const std::logic_error&) {
            // Remote configuration is not up yet: its defaults stand in.
        }
    }
    return std::make_shared<Record>();
}

}  // namespace

HostAnalyticsProxy::HostAnalyticsProxy(std::shared_ptr<IAppInfoProvider> appInfoProvider,
                                       std::shared_ptr<IDeviceInfoProvider> deviceInfoProvider,
                                       std::shared_ptr<IDateTimeProvider> dateTimeProvider,
                                       std::shared_ptr<IDataSource<AnalyticsRemoteConfig>> analyticsConfigDataSource,
                                       std::shared_ptr<IDataSource<HostFirebaseConfig>> firebaseConfigDataSource,
                                       std::shared_ptr<IMutableDataSource<HostAnalyticsData>> analyticsDataSource,
                                       std::shared_ptr<IHttpConnection> connection, ILoggerFactory& loggerFactory)
    : _appInfoProvider(std::move(appInfoProvider)),
      _deviceInfoProvider(std::move(deviceInfoProvider)),
      _dateTimeProvider(std::move(dateTimeProvider)),
      _analyticsConfigDataSource(std::move(analyticsConfigDataSource)),
      _firebaseConfigDataSource(std::move(firebaseConfigDataSource)),
      _analyticsDataSource(std::move(analyticsDataSource)),
      _connection(std::move(connection)),
      _logger(AnalyticsLoggerFactoryExtensions::GetAnalyticsLogger<HostAnalyticsProxy>(loggerFactory)) {
    // The source is optional; without one the default record serves and SetAnalyticsData keeps its
    // changes in memory only.
    if (_analyticsDataSource) {
        const ActionResult<HostAnalyticsData> result = _analyticsDataSource->Load();
        if (result.IsError()) {
            if (const ILogHandler* error = _logger->Error())
                error->Log("Failed to load analytics data from storage. Error code: " + std::to_string(result.ErrorCode));
        }
        // Taken after an error as well, since a null result is replaced just below.
        _analyticsData = result.Result;
    }
    if (!_analyticsData) _analyticsData = HostAnalyticsData::Default();
}

HostAnalyticsProxy::~HostAnalyticsProxy() = default;

engine::NewSubscription HostAnalyticsProxy::AddIdfaUpdatedHandler(std::function<void()> handler) {
    return IdfaUpdated.Add(std::move(handler));
}

void HostAnalyticsProxy::RemoveIdfaUpdatedHandler(engine::EventToken token) { IdfaUpdated.Remove(token); }

// Compares for difference only, so going back to an older version counts as updating too.
bool HostAnalyticsProxy::UpdatingUser() const {
    return _appInfoProvider->AppVersion() != _appInfoProvider->PreviousAppVersion();
}

std::optional<std::string> HostAnalyticsProxy::Token() const { return _appInfoProvider->GameServerToken(); }

engine::Task<> HostAnalyticsProxy::InitCallTask() { return WaitForGameServerToken(_appInfoProvider); }

engine::Task<> HostAnalyticsProxy::SendAnalyticsEventsAsync(std::string postContent) {
    return Upload(_connection, std::move(postContent));
}

void HostAnalyticsProxy::SetAnalyticsData(std::shared_ptr<IAnalyticsData> data) {
    // The cast shares ownership, so a record obtained from GetAnalyticsData comes back as the same
    // object, not as a copy.
    auto record = std::dynamic_pointer_cast<HostAnalyticsData>(data);
    if (!record) {
        // Another kind of record: its values, in the stored kind.
        record = HostAnalyticsData::Default();
        // Null data leaves the default record in place: the round id becomes empty, the counter 0,
        // and that reset is saved like any other change.
        if (data) {
            record->SetGameRoundId(data->GameRoundId());
            record->SetEventCounter(data->EventCounter());
        }
    }
    _analyticsData = record;
    if (!_analyticsDataSource) return;
    // A failed save is reported by the data source itself, with the file
    // and the reason (and so left off the console when the whole data
    // folder is known to be unwritable); the record stays in memory and the
    // next save writes it whole.
    _analyticsDataSource->Save(record);
}

// Asks the device again on each call; the object returned keeps the figures of that moment.
std::shared_ptr<IMemoryInfo> HostAnalyticsProxy::GetMemoryInfo() {
    return std::make_shared<HostMemoryInfo>(_deviceInfoProvider->MemoryInfo());
}

engine::DateTime HostAnalyticsProxy::GetDateTimeNowUtc() { return _dateTimeProvider->UtcNow(); }

// Nothing is cached here, so a default handed out early gives way to the loaded record on a later
// call, once the source has one. A caller that holds on to the returned pointer does not see that
// change.
std::shared_ptr<IAnalyticsConfigData> HostAnalyticsProxy::GetConfigData() {
    return LoadedOrDefault(_analyticsConfigDataSource.get());
}

std::shared_ptr<IFirebaseConfig> HostAnalyticsProxy::GetFirebaseConfig() {
    return LoadedOrDefault(_firebaseConfigDataSource.get());
}

}  // namespace bfn
