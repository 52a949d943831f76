/*
 * Looks a text up by the remote key first and then by the default key, moving on while the answer
 * is empty, and puts the caller's default value in place of a missing text. The two services are
 * checked once in the constructor, so the lookup uses them without a test.
 */
#include "sdk/engagement/notifications/localization_helper.h"

#include <stdexcept>
#include <utility>

namespace bfn {

LocalizationHelper::LocalizationHelper(std::shared_ptr<II2LocService> i2LocService,
                                       std::shared_ptr<IDeviceInfoProvider> deviceInfoProvider)
    : _i2LocService(std::move(i2LocService)), _deviceInfoProvider(std::move(deviceInfoProvider)) {
    if (!_i2LocService || !_deviceInfoProvider)
        throw std::invalid_argument("LocalizationHelper needs the localisation service and the device information");
}

std::string LocalizationHelper::GetLocalizedString(const std::string& defaultKey, const std::string& remoteKey,
                                                   bool useDeviceLanguage,
                                                   const std::optional<std::string>& defaultValue) {
    const std::optional<std::string> languageCode =
        useDeviceLanguage ? std::optional<std::string>(_deviceInfoProvider->LanguageCode()) : std::nullopt;
    std::string result;
    if (!remoteKey.empty()) result = _i2LocService->GetTranslation(remoteKey, languageCode);
    if (result.empty()) result = _i2LocService->GetTranslation(defaultKey, languageCode);
    // A last try that names no language, for when the device's language gave nothing.
    if (result.empty()) result = _i2LocService->GetTranslation(defaultKey);
    // A default key answered with itself counts as missing: "a/b" answered with "a/b" gives the
    // default value "Hi", or "a/b" when there is none.
    if (result.empty() || result == defaultKey) return defaultValue.value_or(result);
    return result;
}

}  // namespace bfn
