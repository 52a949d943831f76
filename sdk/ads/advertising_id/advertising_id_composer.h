#pragma once

#include <memory>

#include "sdk/ads/advertising_id/advertising_id_manager_factory.h"
#include "sdk/ads/advertising_id/advertising_id_manager_interface.h"
#include "sdk/core/lifecycle/host_composer.h"

namespace bfn {

// The advertising-id module's place in the host: its manager is made with
// the composer, so the modules built after it can be handed it; there is
// nothing to start.
class AdvertisingIdComposer : public IHostComposer {
public:
    AdvertisingIdComposer() : _advertisingIdManager(AdvertisingIdManagerFactory::Create()) {}

    virtual std::shared_ptr<IAdvertisingIdManager> AdvertisingIdManager() const { return _advertisingIdManager; }

private:
    std::shared_ptr<IAdvertisingIdManager> _advertisingIdManager;
};

}  // namespace bfn
