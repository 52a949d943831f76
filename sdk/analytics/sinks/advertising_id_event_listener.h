#pragma once

#include <memory>

#include "sdk/analytics/pipeline/analytics_interface.h"
#include "sdk/ads/advertising_id/advertising_id_manager_interface.h"

namespace bfn {

// Reports the player's tracking consent as "user_att_opt_in".
class AdvertisingIdEventListener final : public IAdvertisingIdAnalyticsEventListener {
public:
    // Throws std::invalid_argument without a pipeline.
    explicit AdvertisingIdEventListener(std::shared_ptr<IAnalytics> analytics);

    void OnAdvertisingIdConsentGranted() override;

private:
    std::shared_ptr<IAnalytics> _analytics;
};

}  // namespace bfn
