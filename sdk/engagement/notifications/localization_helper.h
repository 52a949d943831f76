#pragma once

#include <memory>
#include <optional>
#include <string>

#include "sdk/core/device/device_info_provider.h"
#include "sdk/engagement/flow/i2loc_service.h"

namespace bfn {

class ILocalizationHelper {
public:
    virtual ~ILocalizationHelper() = default;
    // The remote key's text, else the default key's, else the default value
    // (none: the lookup's own answer). A text equal to its key counts as
    // missing.
    virtual std::string GetLocalizedString(const std::string& defaultKey, const std::string& remoteKey,
                                           bool useDeviceLanguage, const std::optional<std::string>& defaultValue) = 0;
};

class LocalizationHelper final : public ILocalizationHelper {
public:
    // Throws std::invalid_argument without the two services.
    LocalizationHelper(std::shared_ptr<II2LocService> i2LocService, std::shared_ptr<IDeviceInfoProvider> deviceInfoProvider);

    std::string GetLocalizedString(const std::string& defaultKey, const std::string& remoteKey, bool useDeviceLanguage,
                                   const std::optional<std::string>& defaultValue) override;

private:
    std::shared_ptr<II2LocService> _i2LocService;
    std::shared_ptr<IDeviceInfoProvider> _deviceInfoProvider;
};

}  // namespace bfn
