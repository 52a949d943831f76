#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/reset_registry.h"

namespace bfn {

// The records the attribution library hands to the Adjust service and gets
// back from it, as plain values: only what our attribution module sets and
// reads.

enum class AdjustEnvironment { Sandbox, Production };
enum class AdjustLogLevel { Verbose, Error };

// Where an install came from, as the service reports it. Every field may be
// missing.
struct AdjustAttribution {
    std::optional<std::string> TrackerToken;
    std::optional<std::string> TrackerName;
    std::optional<std::string> Network;
    std::optional<std::string> Campaign;
    std::optional<std::string> Adgroup;
    std::optional<std::string> Creative;
    std::optional<std::string> ClickLabel;
    std::optional<std::string> CostType;
    std::optional<double> CostAmount;
    std::optional<std::string> CostCurrency;
    std::optional<std::string> FbInstallReferrer;

    bool operator==(const AdjustAttribution&) const = default;
};

// How the service is started.
struct AdjustSdkConfig {
    using AttributionChangedCallback = std::function<void(const AdjustAttribution&)>;

    std::string AppToken;
    AdjustEnvironment Environment = AdjustEnvironment::Production;
    std::optional<std::string> ExternalDeviceId;
    AdjustLogLevel LogLevel = AdjustLogLevel::Error;
    bool IsSendingInBackgroundEnabled = false;
    bool IsPreinstallTrackingEnabled = false;
    // Seconds the service waits for the tracking consent before it starts.
    int AttConsentWaitingInterval = 0;
    // Only when the app has a Facebook app id.
    std::optional<std::string> FbAppId;
    AttributionChangedCallback AttributionChangedDelegate;
};

// One tracked app event: its token and its callback parameters in the order
// they were added.
struct AdjustEvent {
    explicit AdjustEvent(std::string eventToken) : EventToken(std::move(eventToken)) {}

    void AddCallbackParameter(std::string key, std::string value) {
        CallbackParameters.emplace_back(std::move(key), std::move(value));
    }

    std::string EventToken;
    std::vector<std::pair<std::string, std::string>> CallbackParameters;

    bool operator==(const AdjustEvent&) const = default;
};

// The revenue of one ad impression.
struct AdjustAdRevenue {
    explicit AdjustAdRevenue(std::string source) : Source(std::move(source)) {}

    void SetRevenue(std::optional<double> revenue, std::string currency) {
        Revenue = revenue;
        Currency = std::move(currency);
    }

    std::string Source;
    std::optional<std::string> AdRevenueNetwork;
    std::optional<std::string> AdRevenueUnit;
    std::optional<std::string> AdRevenuePlacement;
    std::optional<double> Revenue;
    std::optional<std::string> Currency;

    bool operator==(const AdjustAdRevenue&) const = default;
};

// A link handed to the service for resolving.
struct AdjustDeeplink {
    explicit AdjustDeeplink(std::string deeplink) : Deeplink(std::move(deeplink)) {}
    std::string Deeplink;
};

// The calls the attribution library makes of the Adjust service. A back-end
// delivers its callbacks (attribution, device id, resolved link) on the main
// thread, at most once per request for the last two; it may also never call.
class IAdjustApi {
public:
    using AdidCallback = std::function<void(const std::string& adid)>;
    using ResolvedDeeplinkCallback = std::function<void(const std::string& resolvedLink)>;

    virtual ~IAdjustApi() = default;
    virtual void InitSdk(const AdjustSdkConfig& config) = 0;
    virtual void AddGlobalCallbackParameter(const std::string& key, const std::string& value) = 0;
    virtual void GetAdid(AdidCallback callback) = 0;
    virtual void SetPushToken(const std::string& pushToken) = 0;
    virtual void TrackEvent(const AdjustEvent& adjustEvent) = 0;
    virtual void TrackAdRevenue(const AdjustAdRevenue& adRevenue) = 0;
    virtual void ProcessAndResolveDeeplink(const AdjustDeeplink& deeplink, ResolvedDeeplinkCallback callback) = 0;
};

// The desktop has no attribution service: every call is accepted and
// nothing ever calls back.
class DesktopAdjustApi final : public IAdjustApi {
public:
    void InitSdk(const AdjustSdkConfig&) override {}
    void AddGlobalCallbackParameter(const std::string&, const std::string&) override {}
    void GetAdid(AdidCallback) override {}
    void SetPushToken(const std::string&) override {}
    void TrackEvent(const AdjustEvent&) override {}
    void TrackAdRevenue(const AdjustAdRevenue&) override {}
    void ProcessAndResolveDeeplink(const AdjustDeeplink&, ResolvedDeeplinkCallback) override {}
};

// The Adjust back-end in use: the desktop one unless a test sets another.
// Main thread only.
struct AdjustApi {
    // Never null.
    static std::shared_ptr<IAdjustApi> Instance() { return _instance; }
    // Null puts the desktop back-end back.
    static void SetInstance(std::shared_ptr<IAdjustApi> api) {
        _instance = api ? std::move(api) : std::make_shared<DesktopAdjustApi>();
    }

private:
    static inline std::shared_ptr<IAdjustApi> _instance = std::make_shared<DesktopAdjustApi>();
    static inline bool _registered = engine::ResetRegistry::Register([] { SetInstance(nullptr); });
};

}  // namespace bfn
