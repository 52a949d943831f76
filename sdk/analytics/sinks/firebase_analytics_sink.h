#pragma once

#include <memory>
#include <string>

#include "engine/core/reset_registry.h"
#include "sdk/analytics/pipeline/analytics_event.h"
#include "sdk/analytics/pipeline/analytics_handlers.h"
#include "sdk/analytics/pipeline/analytics_proxy.h"
#include "sdk/core/logging/logger.h"

namespace bfn {

// Hands events to Firebase Analytics under its naming rules, once Firebase's
// shared start-up check has found it available; until then, and for the
// whole run when it is not, events are dropped. The events Firebase may see
// are those of the "firebase_config" allow list, named as they arrived.
// Vendor exceptions reach the caller (the pipeline logs them per sink).
class FirebaseAnalyticsSink final : public IAnalyticsSink {
public:
    static constexpr int EventNameMaxLength = 40;

    FirebaseAnalyticsSink(std::shared_ptr<ILogger<FirebaseAnalyticsSink>> logger, std::shared_ptr<IAnalyticsProxy> proxy);
    [[deprecated("This constructor is deprecated. Use new FirebaseAnalyticsSink(logger, proxy) instead.")]]
    explicit FirebaseAnalyticsSink(std::shared_ptr<IAnalyticsProxy> proxy);

    // The first instance to start subscribes to the advertising-id
    // authorisation and starts Firebase without waiting for it; later ones do
    // nothing.
    void Initialize() override;
    void SendEvent(const std::shared_ptr<AnalyticsEvent>& analyticsEvent) override;

    static bool IsFirebaseAvailable();

    // Ad revenue as Firebase's own revenue reports expect it; nothing while
    // Firebase is unavailable.
    static void SendAdRevenue(const std::string& adProviderName, const std::string& networkName,
                              const std::string& adUnit, const std::string& adFormat, double revenue);
    static void SendCcrtCumulativeEvent(const std::string& adProviderName, const std::string& networkName,
                                        const std::string& adUnit, const std::string& adFormat, double revenue,
                                        double threshold);
    static void SendCctrEvent(const std::string& adProviderName, const std::string& networkName,
                              const std::string& adUnit, const std::string& adFormat, double revenue,
                              double cumulativeRevenue);
    static void SetUserProperty(const std::string& key, const std::string& value);

private:
    bool IsAllowed(const std::string& eventName) const;

    std::shared_ptr<IAnalyticsProxy> _proxy;
    std::shared_ptr<ILogger<FirebaseAnalyticsSink>> _logger;

    // One start for every instance.
    static inline bool _isInitialized = false;
    static inline bool _registered = engine::ResetRegistry::Register([] { _isInitialized = false; });
};

}  // namespace bfn
