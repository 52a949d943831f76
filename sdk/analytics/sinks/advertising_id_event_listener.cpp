#include "sdk/analytics/sinks/advertising_id_event_listener.h"

#include <stdexcept>
#include <utility>

namespace bfn {

AdvertisingIdEventListener::AdvertisingIdEventListener(std::shared_ptr<IAnalytics> analytics)
    : _analytics(std::move(analytics)) {
    if (!_analytics) throw std::invalid_argument("AdvertisingIdEventListener needs an analytics pipeline");
}

void AdvertisingIdEventListener::OnAdvertisingIdConsentGranted() { _analytics->SendAdvertisingIdConsentEvent(); }

}  // namespace bfn
