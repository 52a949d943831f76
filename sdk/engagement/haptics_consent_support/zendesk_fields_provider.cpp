/*
 * Collects name and value pairs describing the app, the device and the language for a support
 * ticket. GetFields reads the providers and runs the added getters anew on each call, so no value
 * is kept between tickets. AddCustomField checks for clashes against BuiltInFieldNames, so that
 * list must be kept in step with the names GetFields writes.
 */
#include "sdk/engagement/haptics_consent_support/zendesk_fields_provider.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>

#include "engine/core/application.h"
#include "engine/platform/platform_requests.h"
#include "engine/text/date_time.h"
#include "sdk/core/device/operating_system_provider.h"

namespace bfn {

namespace {

// to_chars writes the shortest digits that read back as the same float and no terminating zero, so
// the string is cut at result.ptr: 160.0f gives "160".
std::string FloatText(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace

std::string LocalTimeZoneText() {
    constexpr std::int64_t TicksPerMinute = 600'000'000;
    const engine::DateTime utc = engine::DateTime::UtcNow();
    const std::int64_t minutes = (utc.ToLocalTime().TicksValue() - utc.TicksValue()) / TicksPerMinute;
    const long long magnitude = std::llabs(minutes);
    char text[24];
    // The sign comes from minutes and the digits from the magnitude: -210 gives 210 / 60 = 3 and
    // 210 % 60 = 30, so "UTC-03:30". Dividing the signed value would lose the sign of -30 minutes,
    // as -30 / 60 is 0.
    std::snprintf(text, sizeof text, "UTC%c%02lld:%02lld", minutes < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
    return text;
}

ZendeskFieldsProvider::ZendeskFieldsProvider(std::shared_ptr<IAppInfoProvider> appInfoProvider,
                                             std::shared_ptr<IDeviceInfoProvider> deviceInfoProvider,
                                             std::shared_ptr<IAdvertisingIdManager> advertisingIdManager,
                                             std::shared_ptr<II2LocService> i2LocService)
    : _appInfoProvider(std::move(appInfoProvider)),
      _deviceInfoProvider(std::move(deviceInfoProvider)),
      _advertisingIdManager(std::move(advertisingIdManager)),
      _i2LocService(std::move(i2LocService)) {}

const std::vector<std::string>& ZendeskFieldsProvider::BuiltInFieldNames() {
    static const std::vector<std::string> names{"User", "IDFV",   "Device", "OS",      "TimeZone",
                                                "IDFA", "Screen", "Region", "Version", "Language"};
    return names;
}

bool ZendeskFieldsProvider::AddCustomField(const std::string& name, Getter getter) {
    const auto& builtIn = BuiltInFieldNames();
    // Both refusals leave the getter unused and the list as it was; names are compared exactly,
    // case included.
    if (std::find(builtIn.begin(), builtIn.end(), name) != builtIn.end()) return false;
    const bool added = std::any_of(_customFields.begin(), _customFields.end(),
                                   [&](const auto& field) { return field.first == name; });
    if (added) return false;
    _customFields.emplace_back(name, std::move(getter));
    return true;
}

std::vector<ZendeskFieldsProvider::Field> ZendeskFieldsProvider::GetFields() const {
    std::vector<Field> fields;
    fields.emplace_back("User", _appInfoProvider->ExternalId().value_or(""));
    fields.emplace_back("IDFV", engine::PlatformRequests::DeviceUniqueIdentifier());
    fields.emplace_back("Device", engine::PlatformRequests::DeviceModel());
    fields.emplace_back("OS", OperatingSystemDescription());
    fields.emplace_back("TimeZone", LocalTimeZoneText());
    fields.emplace_back("IDFA", _advertisingIdManager->AdvertisingId());
    fields.emplace_back("Screen", std::to_string(engine::Screen::width) + "x" + std::to_string(engine::Screen::height) +
                                      " " + FloatText(_deviceInfoProvider->Dpi()) + " dpi");
    fields.emplace_back("Region", _appInfoProvider->CurrentLanguageCode());
    fields.emplace_back("Version", _appInfoProvider->AppVersion().ToString() + " (" + _appInfoProvider->BuildNumber() + ")");
    fields.emplace_back("Language", _i2LocService->CurrentLanguageCode());
    // Calling an empty std::function would throw, so a field added with one goes out with an empty
    // value.
    for (const auto& [name, getter] : _customFields) fields.emplace_back(name, getter ? getter() : std::string());
    return fields;
}

}  // namespace bfn
