/*
 * Connects the SDK's analytics and deep links to the Adjust service. Initialization loads the
 * packaged settings and starts the service; until it succeeds, events are dropped and links come
 * back unresolved. Attribution reported by the service is compared with the stored data, and a new
 * source is saved and announced. An analytics event is sent if the remote token map has a token
 * for its name, and an ad impression is also reported as revenue. Link resolving races the service
 * against a timeout, and the first answer wins.
 */
#include "sdk/analytics/attribution/adjust_attribution_manager.h"

#include <stdexcept>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/tasks/operation_cancelled_exception.h"
#include "engine/tasks/task_scheduler.h"
#include "sdk/analytics/attribution/adjust_config.h"
#include "sdk/analytics/attribution/adjust_constants.h"
#include "sdk/analytics/sinks/stat.h"
#include "sdk/core/logging/log_level.h"

namespace bfn {

namespace {

// Missing and empty text look the same in the log: both give a pair of quotes with nothing
// between.
std::string Quoted(const std::optional<std::string>& text) { return "\"" + text.value_or(std::string()) + "\""; }

// A payload entry as text; none when it is missing or absent.
std::optional<std::string> PayloadText(const AnalyticsEvent& analyticsEvent, const char* key) {
    const AnalyticsValue* value = analyticsEvent.Payload.Find(key);
    return value ? AnalyticsText(*value) : std::nullopt;
}

// The revenue entry as a double: an exact decimal as the senders give it, or
// any other number; none for anything else.
std::optional<double> PayloadRevenue(const AnalyticsEvent& analyticsEvent) {
    const AnalyticsValue* value = analyticsEvent.Payload.Find("revenue");
    if (!value) return std::nullopt;
    return std::visit(
        [](const auto& held) -> std::optional<double> {
            using T = std::decay_t<decltype(held)>;
            // Picked at compile time for each type the value can hold. bool counts as arithmetic
            // in C++, so without its exclusion below a true would be reported as a revenue of 1.0.
            if constexpr (std::is_same_v<T, engine::Decimal>) {
                return held.ToDouble();
            } else if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
                return static_cast<double>(held);
            } else {
                // Text ends here too: a revenue given as the string "0.01" is not parsed and
                // counts as none.
                return std::nullopt;
            }
        },
        static_cast<const AnalyticsValueVariant&>(*value));
}

// An empty optional compares unequal to both names, so an event without a mediation entry falls
// through to the publisher's own source.
const char* AdRevenueSource(const std::optional<std::string>& mediation) {
    if (mediation == "max") return "applovin_max_sdk";
    if (mediation == "ironsource") return "ironsource_sdk";
    return "publisher_sdk";
}

// The ad placement of an impression event, or nullptr for any other event.
const char* ImpressionPlacement(const std::string& eventName) {
    if (eventName == "Ad_Impression_Banner") return "banner";
    if (eventName == "Ad_Impression_Interstitial") return "interstitial";
    if (eventName == "Ad_Impression_Rewarded") return "rewardedVideo";
    return nullptr;
}

}  // namespace

AdjustAttributionManager::AdjustAttributionManager(ILoggerFactory& loggerFactory,
                                                   std::shared_ptr<IAppInfoProvider> appInfoProvider,
                                                   std::shared_ptr<IPushNotifications> pushNotifications,
                                                   std::shared_ptr<IDataSource<AdjustRemoteConfig>> remoteConfigDataSource,
                                                   std::shared_ptr<IMutableDataSource<AttributionData>> attributionDataSource)
    : _appInfoProvider(std::move(appInfoProvider)),
      _pushNotifications(std::move(pushNotifications)),
      _remoteConfigDataSource(std::move(remoteConfigDataSource)),
      _attributionDataSource(std::move(attributionDataSource)),
      _logger(loggerFactory.GetLogger<AdjustAttributionManager>(LogTags{LoggingConstants::SdkTag, AdjustConstants::LogTag})) {
    // Push notifications are left out of this check because they are optional; the other three are
    // used later without a null test.
    if (!_appInfoProvider || !_remoteConfigDataSource || !_attributionDataSource)
        throw std::invalid_argument(
            "AdjustAttributionManager needs app information, the remote token map and the attribution store");
}

// For setup problems: the hint is added to every message. The logger returns null for a level that
// is switched off, hence the test.
void AdjustAttributionManager::Warn(const std::string& message) const {
    if (const ILogHandler* warning = _logger->Warning()) warning->Log(message + "\n" + SetupHint);
}

// Each early return leaves the manager uninitialized, so a later call tries again from the start;
// after a success, further calls only log.
void AdjustAttributionManager::Initialize() {
    if (_isInitialized) {
        if (const ILogHandler* info = _logger->Info()) info->Log("Already initialized");
        return;
    }
    if (const ILogHandler* info = _logger->Info()) info->Log("Initialize");

    const std::shared_ptr<AdjustConfig> settings = AdjustConfig::LoadFromResources();
    if (!settings) {
        Warn("Failed to initialize. Failed to load config");
        return;
    }
    const std::optional<std::string>& appToken = settings->AppToken();
    if (!appToken || appToken->empty()) {
        Warn("Failed to initialize. App token is not configured");
        return;
    }

    // Read once, so the device id in the configuration and the callback parameter below carry the
    // same value.
    const std::optional<std::string> externalId = _appInfoProvider->ExternalId();
    AdjustSdkConfig config;
    config.AppToken = *appToken;
    config.Environment = settings->IsSandboxEnabled() ? AdjustEnvironment::Sandbox : AdjustEnvironment::Production;
    config.ExternalDeviceId = externalId;
    config.LogLevel = settings->IsVerboseLogsEnabled() ? AdjustLogLevel::Verbose : AdjustLogLevel::Error;
    config.IsSendingInBackgroundEnabled = true;
    config.IsPreinstallTrackingEnabled = true;
    config.AttConsentWaitingInterval = AdjustConstants::DefaultAttConsentTimeout;
    if (const auto& facebookAppId = settings->FacebookAppId(); facebookAppId && !facebookAppId->empty())
        config.FbAppId = facebookAppId;
    // The service keeps this callback, so it holds the manager weakly: a report that arrives after
    // the manager is gone is ignored. This needs the manager to be owned by a shared_ptr;
    // otherwise the weak pointer is empty from the start and every report is lost.
    config.AttributionChangedDelegate = [self = weak_from_this()](const AdjustAttribution& attribution) {
        if (const auto alive = self.lock()) alive->OnAttributionChanged(attribution);
    };

    const std::shared_ptr<IAdjustApi> api = AdjustApi::Instance();
    // The service leaves a parameter without a value out, so none is added.
    if (externalId) api->AddGlobalCallbackParameter("external_id", *externalId);
    // Started only after the external id has been added as a global parameter, so that the
    // parameter is already in place when the service begins its work.
    api->InitSdk(config);
    // Captures a copy of the completion source and not the manager, so a late answer is harmless
    // to a destroyed manager. TrySetResult keeps the first id and ignores later ones.
    api->GetAdid([adid = _adid](const std::string& id) mutable {
        // An empty id is no id: keep waiting for one.
        if (!id.empty()) adid.TrySetResult(id);
    });
    if (_pushNotifications)
        if (const std::optional<std::string> pushToken = _pushNotifications->PushToken(); pushToken && !pushToken->empty())
            api->SetPushToken(*pushToken);
    // Set last, so an exception from a call above leaves the manager uninitialized.
    _isInitialized = true;
}

// Reads the store on every call and falls back to the default data when nothing has been saved
// yet.
std::shared_ptr<const AttributionData> AdjustAttributionManager::Attribution() {
    std::shared_ptr<const AttributionData> stored = _attributionDataSource->Load().Result;
    return stored ? stored : AdjustConstants::DefaultAttributionData();
}

void AdjustAttributionManager::OnAttributionChanged(const AdjustAttribution& attribution) {
    const std::shared_ptr<const AttributionData> updated = AttributionData::FromAttribution(attribution);
    const std::shared_ptr<const AttributionData> stored = Attribution();
    // A repeated report of the same source is neither saved nor announced. Before anything is
    // stored the comparison is with the default data, so a first report that matches it is passed
    // over as well.
    if (updated->SameSource(*stored)) return;
    if (const ILogHandler* info = _logger->Info())
        info->Log("Attribution data changed " + Quoted(stored->MediaSource) + " -> " + Quoted(updated->MediaSource) + ", " +
                  Quoted(stored->Campaign) + " -> " + Quoted(updated->Campaign));
    // The store gets its own copy, because it takes mutable data while listeners share the
    // constant object. Saving comes before the event, so listeners run after the new data has been
    // handed over.
    _attributionDataSource->Save(std::make_shared<AttributionData>(*updated));
    _attributionChanged.Raise(updated);
}

// The returned task ends with the resolved link, or with the original one if the service answers
// with nothing or too late.
engine::Task<std::string> AdjustAttributionManager::ResolveDeepLink(std::string url) {
    if (!_isInitialized) return engine::Task<std::string>::FromResult(std::move(url));
    engine::TaskCompletionSource<std::string> resolved;
    const auto timeout = std::make_shared<engine::CancellationTokenSource>();
    AdjustApi::Instance()->ProcessAndResolveDeeplink(
        AdjustDeeplink(url), [resolved, url, timeout](const std::string& link) mutable {
            // A service that could not resolve the link answers with nothing.
            if (resolved.TrySetResult(link.empty() ? url : link)) timeout->Cancel();
        });
    // The service may have answered during the call above, in which case no timer is needed.
    // Otherwise the timer runs detached, and the two sides share the completion source and the
    // cancellation.
    if (!resolved.GetTask().IsCompleted()) AnswerAfterTimeout(resolved, std::move(url), timeout->Token()).Forget();
    return resolved.GetTask();
}

// The parameters are taken by value because the coroutine outlives the call that starts it;
// references would dangle after the first suspension.
engine::Task<> AdjustAttributionManager::AnswerAfterTimeout(engine::TaskCompletionSource<std::string> resolved,
                                                            std::string url, engine::CancellationToken cancellation) {
    try {
        co_await engine::Delay(AdjustConstants::ResolveDeepLinkTimeoutMilliseconds, cancellation);
    } catch (const engine::OperationCancelledException&) {
        co_return;  // the service answered first
    }
    // Has no effect if the service has answered in the meantime, since only the first result is
    // kept.
    resolved.TrySetResult(std::move(url));
}

void AdjustAttributionManager::SendEvent(const std::shared_ptr<AnalyticsEvent>& analyticsEvent) {
    // A service that never started (no settings in this build) could not
    // pass an event on; warning of its missing token map at every event
    // would only fill the console of a build that ships without it.
    if (!analyticsEvent || !_isInitialized) return;
    // An impression goes out twice, in different forms: here as ad revenue, which needs no token,
    // and below as a regular event if a token is mapped to its name.
    if (const char* placement = ImpressionPlacement(analyticsEvent->Name)) SendAdRevenue(*analyticsEvent, placement);
    SendRegularEvent(*analyticsEvent);
}

void AdjustAttributionManager::SendAdRevenue(const AnalyticsEvent& analyticsEvent, const char* placement) {
    // The revenue report is built from the event's payload, whereas the regular event takes its
    // parameters from the event's data.
    AdjustAdRevenue adRevenue(AdRevenueSource(PayloadText(analyticsEvent, "mediation")));
    adRevenue.AdRevenueNetwork = PayloadText(analyticsEvent, "network");
    adRevenue.AdRevenueUnit = PayloadText(analyticsEvent, "adunit");
    adRevenue.AdRevenuePlacement = placement;
    adRevenue.SetRevenue(PayloadRevenue(analyticsEvent), "USD");
    AdjustApi::Instance()->TrackAdRevenue(adRevenue);
}

void AdjustAttributionManager::SendRegularEvent(const AnalyticsEvent& analyticsEvent) {
    const std::shared_ptr<AdjustRemoteConfig> config = _remoteConfigDataSource->Load().Result;
    const std::optional<AdjustRemoteConfig::TokenRemap>* remap = config ? &config->PlatformTokenRemap() : nullptr;
    // Covers both a configuration that could not be loaded and one without a map for this
    // platform.
    if (!remap || !*remap) {
        if (const ILogHandler* warning = _logger->Warning()) warning->Log("Token remap config is not configured");
        return;
    }
    const auto entry = (*remap)->find(analyticsEvent.Name);
    // An empty token counts as no token. This is logged only at the verbose level, unlike the
    // missing map above, as an event without a mapping is simply not sent.
    if (entry == (*remap)->end() || entry->second.empty()) {
        if (const ILogHandler* verbose = _logger->Verbose())
            verbose->Log("No token found for event \"" + analyticsEvent.Name + "\"");
        return;
    }
    // Refers into the loaded map, which the local configuration pointer keeps alive until the
    // event has been tracked.
    const std::string& token = entry->second;
    AdjustEvent adjustEvent(token);
    // Only the listed fields are forwarded, in the list's order. A field that is missing or has no
    // text form is left out and not sent empty.
    for (const char* field : _dataFields) {
        const AnalyticsValue* value = analyticsEvent.Data.Find(field);
        if (!value) continue;
        if (std::optional<std::string> text = AnalyticsText(*value)) adjustEvent.AddCallbackParameter(field, std::move(*text));
    }
    if (const ILogHandler* info = _logger->Info())
        info->Log("Send event: \"" + analyticsEvent.Name + "\" -> \"" + token + "\"");
    AdjustApi::Instance()->TrackEvent(adjustEvent);
}

}  // namespace bfn
