#pragma once

#include <memory>

#include "sdk/analytics/pipeline/analytics_interface.h"
#include "sdk/ads/advertising_id/advertising_id_manager_interface.h"
#include "sdk/core/app_info/app_info_provider.h"
#include "sdk/engagement/flow/i2loc_service.h"
#include "sdk/core/device/device_info_provider.h"
#include "sdk/core/lifecycle/host_composer.h"
#include "sdk/core/logging/logger_factory.h"
#include "sdk/engagement/haptics_consent_support/zendesk_manager.h"

namespace bfn {

// The support desk's place in the host: the stored credentials, the template
// and the manager, all made when the host is built.
class ZendeskComposer : public IHostComposer {
public:
    ZendeskComposer(std::shared_ptr<IAppInfoProvider> appInfoProvider,
                    std::shared_ptr<IDeviceInfoProvider> deviceInfoProvider,
                    std::shared_ptr<IAdvertisingIdManager> advertisingIdManager,
                    std::shared_ptr<II2LocService> i2LocService, ILoggerFactory& loggerFactory,
                    std::shared_ptr<IAnalytics> analytics);

    virtual std::shared_ptr<IZendeskManager> ZendeskManager() const { return _zendeskManager; }

private:
    std::shared_ptr<IZendeskManager> _zendeskManager;
};

}  // namespace bfn
