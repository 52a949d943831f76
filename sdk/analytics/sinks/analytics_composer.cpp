/*
 * Builds the host's analytics pipeline in one phase and starts it in a second. The constructor
 * feeds the data sources and the upload connection into one proxy, gives that proxy to the
 * decorators and sinks, and has the builder turn them into the pipeline. Only then are the
 * listeners registered, as they need the finished pipeline. Initialize must come later: it starts
 * the pipeline first and then sends the start-up events through it. The ad-tracking status is
 * fetched in a detached coroutine, so it can arrive after Initialize has returned.
 */
#include "sdk/analytics/sinks/analytics_composer.h"

#include <cstdint>
#include <stdexcept>
#include <utility>

#include "engine/core/time.h"
#include "engine/net/uri.h"
#include "sdk/analytics/pipeline/analytics_logger.h"
#include "sdk/analytics/remote_config/remote_config_event_listener.h"
#include "sdk/analytics/sinks/advertising_id_event_listener.h"
#include "sdk/analytics/sinks/analytics_builder.h"
#include "sdk/analytics/sinks/analytics_constants.h"
#include "sdk/analytics/sinks/analytics_tracker_decorator.h"
#include "sdk/analytics/sinks/brightfen_analytics_sink.h"
#include "sdk/analytics/sinks/firebase_analytics_sink.h"
#include "sdk/analytics/sinks/game_round_id_decorator.h"
#include "sdk/analytics/sinks/host_analytics_proxy.h"
#include "sdk/analytics/sinks/memory_info_decorator.h"
#include "sdk/ads/advertising_id/advertising_id_constants.h"
#include "sdk/core/data/persistent_data_source.h"
#include "sdk/core/date_time/date_time_provider.h"
#include "sdk/core/http/engine_http_connection.h"
#include "sdk/core/http/http_request_exception.h"
#include "sdk/core/remote_config/remote_config_data_source.h"

namespace bfn {

namespace {

// Stands in for the upload connection when the app names no usable
// game-runtime address: every send fails with the reason, so the records
// stay queued and nothing goes anywhere else.
class UnreachableHttpConnection final : public IHttpConnection {
public:
    explicit UnreachableHttpConnection(std::string reason) : _reason(std::move(reason)) {}

    engine::Task<HttpResponse<>> Send(std::string /*path*/, std::optional<std::string> /*data*/, HttpMethod /*httpMethod*/,
                                      engine::CancellationToken /*cancellationToken*/) override {
        // The failure travels in the returned task instead of being thrown from the call, so a
        // caller meets it where it awaits the result. Path, data and token are ignored, and
        // nothing is sent.
        return engine::Task<HttpResponse<>>::FromException(std::make_exception_ptr(HttpRequestException(_reason)));
    }

private:
    std::string _reason;
};

}  // namespace

// Two cases lead to the failing connection: an absent or empty address is caught by the test up
// front, a malformed one by the UriFormatError handler. Any other exception from building the
// connection goes on to the caller and so stops the AnalyticsComposer constructor.
std::shared_ptr<IHttpConnection> AnalyticsComposer::CreateConnection(ILoggerFactory& loggerFactory,
                                                                     const IAppInfoProvider& appInfoProvider) {
    const std::optional<std::string> baseUri = appInfoProvider.GameRuntimeUri();
    if (!baseUri || baseUri->empty())
        return std::make_shared<UnreachableHttpConnection>(
            "No game-runtime address is configured: analytics events cannot be uploaded");
    try {
        // The factory belongs to the host's utilities, which outlive every
        // connection; the connection only borrows it.
        std::shared_ptr<ILoggerFactory> borrowedFactory(std::shared_ptr<void>(), &loggerFactory);
        // The borrowed pointer is made with the aliasing constructor over an empty owner. It has
        // no reference count, so dropping its last copy does not delete the factory, and holding
        // it does not keep the factory alive either.
        return std::make_shared<EngineHttpConnection>(*baseUri, std::move(borrowedFactory), appInfoProvider.SignatureKey(),
                                                      std::nullopt, std::nullopt);
    } catch (const engine::UriFormatError&) {
        return std::make_shared<UnreachableHttpConnection>("The game-runtime address \"" + *baseUri +
                                                           "\" is not an absolute URI: analytics events cannot be uploaded");
    }
}

AnalyticsComposer::AnalyticsComposer(ILoggerFactory& loggerFactory, std::shared_ptr<IAppInfoProvider> appInfoProvider,
                                     std::shared_ptr<IStartupTimeProvider> startupTimeProvider,
                                     std::shared_ptr<IDeviceInfoProvider> deviceInfoProvider,
                                     std::shared_ptr<IRemoteConfigProvider> remoteConfigProvider,
                                     std::shared_ptr<IAdvertisingIdManager> advertisingIdManager)
    : _appInfoProvider(std::move(appInfoProvider)),
      _startupTimeProvider(std::move(startupTimeProvider)),
      _advertisingIdManager(std::move(advertisingIdManager)),
      _remoteConfigProvider(std::move(remoteConfigProvider)) {
    // The members are tested because the parameters behind them have already been moved from. The
    // device information provider has no member, since only the proxy needs it, so it is tested as
    // a parameter before it is moved on.
    if (!_appInfoProvider || !_startupTimeProvider || !deviceInfoProvider || !_remoteConfigProvider ||
        !_advertisingIdManager)
        throw std::invalid_argument(
            "AnalyticsComposer needs app information, start-up times, device information, remote configuration and "
            "an advertising-id manager");

    // Kept as a member for ReadStartupTime, which logs through it during Initialize.
    _logger = AnalyticsLoggerFactoryExtensions::GetAnalyticsLogger(loggerFactory);

    auto analyticsDataSource = std::make_shared<PersistentDataSource<HostAnalyticsData>>(
        AnalyticsConstants::AnalyticsDataPath(), AnalyticsConstants::DefaultAnalyticsData());
    auto analyticsConfigDataSource = std::make_shared<RemoteConfigDataSource<AnalyticsRemoteConfig>>(
        _remoteConfigProvider, AnalyticsConstants::DefaultAnalyticsConfig());
    auto firebaseConfigDataSource = std::make_shared<RemoteConfigDataSource<HostFirebaseConfig>>(
        _remoteConfigProvider, AnalyticsConstants::DefaultFirebaseConfig());
    auto dateTimeProvider = std::make_shared<SystemDateTimeProvider>();
    auto connection = CreateConnection(loggerFactory, *_appInfoProvider);
    // The local pointers are empty after this call: the proxy takes over the sources and the
    // connection. The app information provider is copied instead, because Initialize still reads
    // the versions and the first-start flag from it.
    auto proxy = std::make_shared<HostAnalyticsProxy>(
        _appInfoProvider, std::move(deviceInfoProvider), std::move(dateTimeProvider), std::move(analyticsConfigDataSource),
        std::move(firebaseConfigDataSource), std::move(analyticsDataSource), std::move(connection), loggerFactory);

    const auto brightfenLogger = AnalyticsLoggerFactoryExtensions::GetAnalyticsLogger<BrightfenAnalyticsSink>(loggerFactory);
    const auto firebaseLogger = AnalyticsLoggerFactoryExtensions::GetAnalyticsLogger<FirebaseAnalyticsSink>(loggerFactory);

    // The host sends to the own backend and to Firebase only: no AppsFlyer
    // or Adjust sink, no pre- or postprocessor.
    AnalyticsBuilder builder(proxy);
    // The decorators and both sinks share the one proxy built above. The method names come from
    // the builder's category macro: WithMemoryInfoDecorators, for instance, files its decorator
    // under "MemoryInfo".
    builder.WithGlobalDecorators({std::make_shared<AnalyticsTrackerDecorator>(proxy), std::make_shared<GameRoundIdDecorator>(proxy)})
        .WithMemoryInfoDecorators({std::make_shared<MemoryInfoDecorator>(proxy)})
        .WithGlobalSinks({std::make_shared<BrightfenAnalyticsSink>(brightfenLogger, proxy),
                          std::make_shared<FirebaseAnalyticsSink>(firebaseLogger, proxy)});
    // Build copies the registries, so the builder can go out of scope here. A handler that a later
    // module wants to add must go to the pipeline itself.
    _analytics = builder.Build();

    _remoteConfigProvider->RegisterAnalyticsEventListener(std::make_shared<RemoteConfigEventListener>(_analytics));
    _advertisingIdManager->RegisterAnalyticsEventListener(std::make_shared<AdvertisingIdEventListener>(_analytics));
}

void AnalyticsComposer::Initialize() {
    // The protected default constructor leaves the pipeline and the providers null. Returning here
    // also keeps the lines below from dereferencing those providers.
    if (!_analytics) return;
    _analytics->Init();

    // Read once, so the first-open event, the choice of start-time event and the ad-tracking
    // status all follow the same answer.
    const bool firstStartup = _appInfoProvider->FirstStartup();
    if (firstStartup) _analytics->SendHostAppFirstOpenEvent();

    const SemanticVersion appVersion = _appInfoProvider->AppVersion();
    const SemanticVersion previousAppVersion = _appInfoProvider->PreviousAppVersion();
    // Only the versions decide here, not the first-start flag. Going from 1.2 to 1.3 sends 1.2 as
    // the old version and 1.3 as the new one, with 1.3 repeated as the last argument.
    if (appVersion != previousAppVersion)
        _analytics->SendHostAppUpdateEvent(previousAppVersion.ToString(), appVersion.ToString(), std::string("App_Start"),
                                           std::nullopt, appVersion.ToString());

    // Seconds become whole milliseconds and the fraction is cut off, not rounded: 3.2567 s is sent
    // as 3256. The value is taken before the two provider calls, so their duration is not counted
    // in it.
    const auto time = static_cast<std::int64_t>(engine::Time::realtimeSinceStartup() * 1000.0);
    // Each time is read through its own ReadStartupTime call, so a failure of one leaves the other
    // intact.
    const std::int64_t unity = ReadStartupTime("manual", [this] { return _startupTimeProvider->GetTimeSinceManualStartupMs(); });
    const std::int64_t sysctl = ReadStartupTime("process", [this] { return _startupTimeProvider->GetTimeSinceProcessLaunchMs(); });
    if (firstStartup)
        _analytics->SendHostAppStartTimeFirstEvent(time, unity, sysctl);
    else
        _analytics->SendHostAppStartTimeEvent(time, unity, sysctl);

    if (firstStartup) SendAdTrackingStatus(_analytics, _advertisingIdManager).Forget();
}

// Runs the given read and turns a std::exception into 0; anything else thrown passes through. The
// name in the first argument serves only the log text.
std::int64_t AnalyticsComposer::ReadStartupTime(const char* which, const std::function<std::int64_t()>& read) const {
    try {
        return read();
    } catch (const std::exception& e) {
        // Warning() may return null, in which case the message is not even put together.
        if (const ILogHandler* warning = _logger->Warning())
            warning->Log(std::string("No ") + which + " start-up time, sent as 0: " + e.what());
        return 0;
    }
}

bool AnalyticsComposer::IsAdTrackingLimited(const std::string& advertisingId) {
    return advertisingId.empty() || advertisingId == AdvertisingIdConstants::ZeroAdvertisingId;
}

// The pointers are taken by value on purpose: they live in the coroutine's frame and keep the
// pipeline and the manager alive while the fetch is pending, even if the composer is gone by then.
// A reference parameter could dangle after the first suspension.
engine::Task<> AnalyticsComposer::SendAdTrackingStatus(std::shared_ptr<IAnalytics> analytics,
                                                       std::shared_ptr<IAdvertisingIdManager> advertisingIdManager) {
    const auto fetch = advertisingIdManager->FetchAdvertisingId(AdvertisingIdTimeoutInMilliseconds, true);
    // If the fetch throws, the coroutine ends here and neither status event is sent.
    const std::string advertisingId = co_await fetch;
    if (IsAdTrackingLimited(advertisingId))
        analytics->SendHostAdTrackingLimitedEvent();
    else
        analytics->SendHostAdTrackingNotLimitedEvent();
}

}  // namespace bfn
