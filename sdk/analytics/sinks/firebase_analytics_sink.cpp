/*
 * Forwards analytics events, ad revenue and user properties to Firebase. Initialize registers a
 * handler for advertising-id consent and starts Firebase in the background; the sending methods
 * check availability on each call and drop what arrives before it, with no queue. General events
 * also pass the configured allowlist, then have their name adapted and their payload converted to
 * Firebase parameters. The revenue methods skip those steps, using fixed names and one shared
 * parameter list.
 */
#include "sdk/analytics/sinks/firebase_analytics_sink.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/text/utf8.h"
#include "sdk/analytics/pipeline/analytics_logger.h"
#include "sdk/analytics/sinks/firebase_initializer.h"
#include "sdk/analytics/sinks/vendor/firebase_analytics_api.h"
#include "sdk/core/logging/logger_factory.h"

namespace bfn {

namespace {

// Firebase accepts letters, digits and "_" in event names: the characters of
// our names it would refuse become "_", and the name keeps its first
// EventNameMaxLength code points. Counting code points, never bytes, keeps a
// name with accents whole up to the cut; a malformed byte counts as one.
std::string AdaptEventName(std::string_view name) {
    std::string adapted;
    // Enough for the whole result, since a replacement swaps one byte for one byte.
    adapted.reserve(name.size());
    // Position counts bytes while kept counts code points: "é" moves the first by 2 and the second
    // by 1.
    std::size_t pos = 0;
    int kept = 0;
    while (pos < name.size() && kept < FirebaseAnalyticsSink::EventNameMaxLength) {
        const std::size_t start = pos;
        // Moves pos past one code point; the loop's progress and the slice below both depend on
        // that.
        engine::DecodeUtf8(name, pos);
        const std::string_view character = name.substr(start, pos - start);
        // "Ad [x]-é" becomes "Ad__x__é". Neighbouring replacements are not merged, and characters
        // outside these four pass unchanged.
        if (character == " " || character == "-" || character == "[" || character == "]") {
            adapted += '_';
        } else {
            adapted += character;
        }
        ++kept;
    }
    return adapted;
}

// Picks the Firebase kind from the exact held type, without implicit conversions, so a bool never
// lands among the integers. An empty result tells SendEvent to leave the entry out.
std::optional<FirebaseParameter> ToParameter(const std::string& key, const AnalyticsValue& value) {
    return std::visit(
        [&key](const auto& held) -> std::optional<FirebaseParameter> {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, bool>) {
                // Flags travel as the text "True" or "False", not as numbers.
                return FirebaseParameter{key, std::string(held ? "True" : "False")};
            } else if constexpr (std::is_same_v<T, std::int16_t> || std::is_same_v<T, std::uint16_t> ||
                                 std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::uint32_t> ||
                                 std::is_same_v<T, std::int64_t>) {
                // The whole range of these five types fits in a signed 64-bit value, so nothing is
                // lost.
                return FirebaseParameter{key, static_cast<std::int64_t>(held)};
            } else if constexpr (std::is_same_v<T, std::uint64_t> || std::is_same_v<T, float> ||
                                 std::is_same_v<T, double>) {
                // An unsigned 64-bit value can exceed the signed range, so it goes as a double.
                // Above 2^53 it may be rounded: 9007199254740993 arrives as 9007199254740992.
                return FirebaseParameter{key, static_cast<double>(held)};
            } else if constexpr (std::is_same_v<T, std::string>) {
                return FirebaseParameter{key, held};
            } else {
                // Absent values, exact decimals and content data have no
                // Firebase kind.
                return std::nullopt;
            }
        },
        static_cast<const AnalyticsValueVariant&>(value));
}

// The amount is passed on unconverted under a fixed "USD" label, so callers must supply dollars.
// The list is returned by value, which lets the threshold methods append their own entry.
std::vector<FirebaseParameter> RevenueParameters(const std::string& adProviderName, const std::string& networkName,
                                                 const std::string& adUnit, const std::string& adFormat,
                                                 double revenue) {
    return {
        {"ad_platform", adProviderName}, {"ad_source", networkName}, {"ad_unit_name", adUnit},
        {"ad_format", adFormat},         {"value", revenue},         {"currency", std::string("USD")},
    };
}

// Uses nothing of the sink, so it can finish after the sink is gone. Collection is switched on
// only when initialization reports Firebase as available.
engine::Task<> StartFirebase() {
    const engine::Task<bool> initialization = FirebaseInitializer::Init();
    const bool available = co_await initialization;
    if (available) FirebaseAnalyticsApi::Instance()->SetAnalyticsCollectionEnabled(true);
}

}  // namespace

FirebaseAnalyticsSink::FirebaseAnalyticsSink(std::shared_ptr<ILogger<FirebaseAnalyticsSink>> logger,
                                             std::shared_ptr<IAnalyticsProxy> proxy)
    : _proxy(std::move(proxy)), _logger(std::move(logger)) {}

FirebaseAnalyticsSink::FirebaseAnalyticsSink(std::shared_ptr<IAnalyticsProxy> proxy)
    : FirebaseAnalyticsSink(AnalyticsLoggerFactoryExtensions::GetAnalyticsLogger<FirebaseAnalyticsSink>(
                                *LoggerFactory::Default()),
                            std::move(proxy)) {}

bool FirebaseAnalyticsSink::IsFirebaseAvailable() { return FirebaseInitializer::IsFirebaseAvailable(); }

void FirebaseAnalyticsSink::Initialize() {
    // A second pass would register another handler, and one consent update would then log
    // "user_att_opt_in" twice.
    if (_isInitialized) return;
    // The handler outlives this sink, as the proxy's subscription does; it
    // holds the proxy weakly, since the proxy holds the handler.
    _proxy->AddIdfaUpdatedHandler([weakProxy = std::weak_ptr<IAnalyticsProxy>(_proxy)] {
        const auto proxy = weakProxy.lock();
        // Availability and consent are asked when the update arrives, not at registration, because
        // Firebase may still be starting at that point.
        if (proxy && IsFirebaseAvailable() && proxy->IsIdfaAuthorized())
            FirebaseAnalyticsApi::Instance()->LogEvent("user_att_opt_in");
    });
    StartFirebase().Forget();
    _isInitialized = true;
}

// A missing config or a config without an allowlist lets everything through, whereas an allowlist
// that is present but empty blocks every event.
bool FirebaseAnalyticsSink::IsAllowed(const std::string& eventName) const {
    const auto config = _proxy->GetFirebaseConfig();
    if (!config) return true;
    const auto& allowlist = config->EventAllowlist();
    return !allowlist || allowlist->contains(eventName);
}

void FirebaseAnalyticsSink::SendEvent(const std::shared_ptr<AnalyticsEvent>& analyticsEvent) {
    // The allowlist is matched against the original name, so its entries must be spelled as the
    // event is, spaces and hyphens included, not in the adapted form.
    if (!IsFirebaseAvailable() || !IsAllowed(analyticsEvent->Name)) return;
    if (const ILogHandler* verbose = _logger->Verbose()) verbose->Log("Logging Firebase event: " + analyticsEvent->Name);
    const std::string name = AdaptEventName(analyticsEvent->Name);
    std::vector<FirebaseParameter> parameters;
    // Only Payload is sent; entries of a kind Firebase lacks are skipped while the rest of the
    // event still goes out.
    for (const auto& [key, value] : analyticsEvent->Payload)
        if (auto parameter = ToParameter(key, value)) parameters.push_back(std::move(*parameter));
    const auto api = FirebaseAnalyticsApi::Instance();
    // Also reached when the payload had entries but none could be converted; the event is then
    // logged by name alone.
    if (parameters.empty()) {
        api->LogEvent(name);
    } else {
        api->LogEvent(name, parameters);
    }
}

void FirebaseAnalyticsSink::SendAdRevenue(const std::string& adProviderName, const std::string& networkName,
                                          const std::string& adUnit, const std::string& adFormat, double revenue) {
    if (!IsFirebaseAvailable()) return;
    const auto parameters = RevenueParameters(adProviderName, networkName, adUnit, adFormat, revenue);
    const auto api = FirebaseAnalyticsApi::Instance();
    // One call logs six events with identical parameters, so totals summed across these names
    // would count the same revenue six times.
    for (const char* name : {"client_ad_revenue", "client_ad_revenue_2", "client_ad_revenue_3", "client_ad_revenue_4",
                             "client_ad_revenue_5", "ad_impression"})
        api->LogEvent(name, parameters);
}

void FirebaseAnalyticsSink::SendCcrtCumulativeEvent(const std::string& adProviderName, const std::string& networkName,
                                                    const std::string& adUnit, const std::string& adFormat,
                                                    double revenue, double threshold) {
    if (!IsFirebaseAvailable()) return;
    auto parameters = RevenueParameters(adProviderName, networkName, adUnit, adFormat, revenue);
    // The threshold goes under "revenue", while the amount of the ad stays under "value": an ad
    // worth 0.02 at a threshold of 1.0 sends value 0.02 and revenue 1.0.
    parameters.push_back({"revenue", threshold});
    FirebaseAnalyticsApi::Instance()->LogEvent("ccrtcumulative", parameters);
}

void FirebaseAnalyticsSink::SendCctrEvent(const std::string& adProviderName, const std::string& networkName,
                                          const std::string& adUnit, const std::string& adFormat, double revenue,
                                          double cumulativeRevenue) {
    if (!IsFirebaseAvailable()) return;
    auto parameters = RevenueParameters(adProviderName, networkName, adUnit, adFormat, revenue);
    // Here the running total is added next to the amount in "value", so the two can be told apart.
    parameters.push_back({"cumulative_revenue", cumulativeRevenue});
    FirebaseAnalyticsApi::Instance()->LogEvent("CustomClientRevenueThresholdReached", parameters);
}

void FirebaseAnalyticsSink::SetUserProperty(const std::string& key, const std::string& value) {
    // A property set before Firebase is available is dropped, not kept for later.
    if (!IsFirebaseAvailable()) return;
    FirebaseAnalyticsApi::Instance()->SetUserProperty(key, value);
}

}  // namespace bfn
