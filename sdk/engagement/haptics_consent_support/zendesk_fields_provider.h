#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "sdk/ads/advertising_id/advertising_id_manager_interface.h"
#include "sdk/core/app_info/app_info_provider.h"
#include "sdk/engagement/flow/i2loc_service.h"
#include "sdk/core/device/device_info_provider.h"

namespace bfn {

// The hidden ticket fields: the app, device and localisation data the support
// team reads beside a ticket, then the fields the app adds.
class ZendeskFieldsProvider {
public:
    using Field = std::pair<std::string, std::string>;
    using Getter = std::function<std::string()>;

    ZendeskFieldsProvider(std::shared_ptr<IAppInfoProvider> appInfoProvider,
                          std::shared_ptr<IDeviceInfoProvider> deviceInfoProvider,
                          std::shared_ptr<IAdvertisingIdManager> advertisingIdManager,
                          std::shared_ptr<II2LocService> i2LocService);

    // The names GetFields always gives, in its order.
    static const std::vector<std::string>& BuiltInFieldNames();

    // False, keeping the first, when a field of that name (built in or added
    // before) exists.
    bool AddCustomField(const std::string& name, Getter getter);
    // Every field with its value as of now, built-in ones first.
    std::vector<Field> GetFields() const;

private:
    std::shared_ptr<IAppInfoProvider> _appInfoProvider;
    std::shared_ptr<IDeviceInfoProvider> _deviceInfoProvider;
    std::shared_ptr<IAdvertisingIdManager> _advertisingIdManager;
    std::shared_ptr<II2LocService> _i2LocService;
    std::vector<std::pair<std::string, Getter>> _customFields;
};

// The local zone as "UTC+hh:mm" (or "UTC-hh:mm") at this moment.
std::string LocalTimeZoneText();

}  // namespace bfn
