/*
 * Asks the current host builder for its ad manager, giving null without a builder.
 */
#include "host_bridge/ads/ads_host.h"

#include "host_bridge/host/host_builder.h"

namespace lexiburst {

std::shared_ptr<bfn::IAdManager> CurrentAdManager() {
    HostBuilder* builder = HostBuilder::Instance();
    return builder ? builder->AdManager() : nullptr;
}

}  // namespace lexiburst
