#pragma once

#include <memory>
#include <set>
#include <string>

#include "engine/core/reset_registry.h"
#include "sdk/analytics/pipeline/analytics_event.h"
#include "sdk/analytics/pipeline/analytics_handlers.h"
#include "sdk/analytics/pipeline/analytics_proxy.h"

namespace bfn {

// Hands the events of the AppsFlyer allow list to the host proxy's AppsFlyer
// hook. Names are normalised first ("_Level Up_" is sent as "Level_Up") and
// looked up in lower case, so the list is written in lower case.
class AppsFlyerAnalyticsSink final : public IAnalyticsSink {
public:
    explicit AppsFlyerAnalyticsSink(std::shared_ptr<IAnalyticsProxy> proxy);

    // Fills the allow list from the analytics configuration, then starts
    // AppsFlyer once for every instance.
    void Initialize() override;
    void SendEvent(const std::shared_ptr<AnalyticsEvent>& analyticsEvent) override;

    // The normalised names, in lower case, that may pass.
    std::set<std::string> EventWhitelist;

private:
    std::shared_ptr<IAnalyticsProxy> _proxy;

    static inline bool _isInitialized = false;
    static inline bool _registered = engine::ResetRegistry::Register([] { _isInitialized = false; });
};

}  // namespace bfn
