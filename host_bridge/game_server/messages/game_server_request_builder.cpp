/*
 * Gathers identifiers, device facts and app details into the init and install requests. Both kinds
 * go through CreateRequest, which first awaits the two asynchronous ids and then reads everything
 * else without suspending again; the install request adds three members on top. The constructor
 * rejects missing services, so the later code uses them without null checks. Nothing built is
 * kept: the builder holds its services and the path of the memory file.
 */
#include "host_bridge/game_server/messages/game_server_request_builder.h"

#include <stdexcept>
#include <utility>

#include "engine/platform/platform_requests.h"
#include "engine/platform/system_memory.h"

namespace lexiburst {

namespace {

constexpr std::int64_t kBytesPerMegabyte = 1024 * 1024;

template <typename T>
std::shared_ptr<T> Required(std::shared_ptr<T> service, const char* name) {
    // The name completes the message, as in "GameServerRequestBuilder needs session information".
    if (!service) throw std::invalid_argument(std::string("GameServerRequestBuilder needs ") + name);
    return service;
}

// Expects a value that is not negative and drops digits above the tens: 7 gives "07" and 30 gives
// "30".
void AppendTwoDigits(std::string& out, std::int64_t value) {
    out += static_cast<char>('0' + value / 10 % 10);
    out += static_cast<char>('0' + value % 10);
}

// The stored record, or none when nothing was ever stored: the store then
// answers with a record of no members at all.
std::shared_ptr<bfn::AttributionData> StoredAttribution(bfn::IAttributionManager* attributionManager) {
    if (attributionManager == nullptr) return nullptr;
    const std::shared_ptr<const bfn::AttributionData> stored = attributionManager->Attribution();
    if (!stored || (!stored->MediaSource && !stored->Campaign && !stored->Raw)) return nullptr;
    // The copy gives the request a record object of its own, apart from the const one the store
    // handed out.
    return std::make_shared<bfn::AttributionData>(*stored);
}

}  // namespace

// The initialisers run in the members' declaration order, so when several services are missing the
// exception names the first of them.
GameServerRequestBuilder::GameServerRequestBuilder(std::shared_ptr<bfn::IAdvertisingIdManager> advertisingIdManager,
                                                   std::shared_ptr<ICrossPromotionDataProvider> crossPromotionDataProvider,
                                                   std::shared_ptr<IAppSetIdProvider> appSetIdProvider,
                                                   std::shared_ptr<bfn::ISessionInfoProvider> sessionInfoProvider,
                                                   std::shared_ptr<bfn::IDeviceInfoProvider> deviceInfoProvider,
                                                   std::shared_ptr<bfn::IAppInfoProvider> appInfoProvider,
                                                   std::shared_ptr<bfn::IAttributionManager> attributionManager)
    : _advertisingIdManager(Required(std::move(advertisingIdManager), "an advertising-id manager")),
      _crossPromotionDataProvider(Required(std::move(crossPromotionDataProvider), "a cross-promotion provider")),
      _appSetIdProvider(Required(std::move(appSetIdProvider), "an app-set id provider")),
      _sessionInfoProvider(Required(std::move(sessionInfoProvider), "session information")),
      _deviceInfoProvider(Required(std::move(deviceInfoProvider), "device information")),
      _appInfoProvider(Required(std::move(appInfoProvider), "app information")),
      _attributionManager(Required(std::move(attributionManager), "an attribution manager")) {}

engine::Task<InstallRequest> GameServerRequestBuilder::CreateInstallRequest() {
    InstallRequest request;
    // Assigns just the InitRequest part of the object; the members that InstallRequest adds are
    // filled in below.
    static_cast<InitRequest&>(request) = co_await CreateRequest();
    request.AppId = _appInfoProvider->AppId();
    request.InstallId = _appInfoProvider->InstallId();
    request.ExternalId = _appInfoProvider->ExternalId();
    co_return request;
}

engine::Task<InitRequest> GameServerRequestBuilder::CreateInitRequest() { return CreateRequest(); }

// Members of the builder are still used after each co_await, so the builder has to outlive the
// task it returned.
engine::Task<InitRequest> GameServerRequestBuilder::CreateRequest() {
    const std::string advertisingId =
        co_await _advertisingIdManager->FetchAdvertisingId(AdvertisingIdTimeoutInMilliseconds, false);
    const std::string appSetId = co_await _appSetIdProvider->GetAppSetId();
    std::vector<std::string> installedApps = _crossPromotionDataProvider->GetInstalledApps();
    // Read after both waits, so an attribution stored while they were running is still picked up.
    std::shared_ptr<bfn::AttributionData> attribution = StoredAttribution(_attributionManager.get());

    InitRequest request;
    request.UserToken = _appInfoProvider->GameServerToken();
    request.AppVersion = _appInfoProvider->AppVersion().ToString();
    request.DeviceId = _appInfoProvider->Idfv();
    request.DeviceModel = engine::PlatformRequests::DeviceModel();
    request.OperatingSystem = _appInfoProvider->OperatingSystem();
    request.LanguageCode = _deviceInfoProvider->LanguageCode();
    request.AdvertisingId = advertisingId;
    request.SessionId = _sessionInfoProvider->SessionId();
    ScreenInfo screen;
    screen.Width = std::to_string(_deviceInfoProvider->ScreenWidth());
    screen.Height = std::to_string(_deviceInfoProvider->ScreenHeight());
    screen.Dpi = _deviceInfoProvider->Dpi();
    request.Screen = std::move(screen);
    request.UtcOffset = FormatUtcOffset(LocalUtcOffsetNow());
    // The wrapper is set even when nothing is stored; in that case its Adjust pointer is null.
    request.Attribution = AttributionProviderInfo{std::move(attribution)};
    request.InstalledApps = std::move(installedApps);
    // An empty map rather than an empty optional, so the member has a value to write.
    request.CustomAttributes = std::map<std::string, std::string>{};
    request.InstallMode = engine::PlatformRequests::InstallerName();
    request.AppSetId = appSetId;
    request.BuildVariant = _appInfoProvider->BuildVariant();
    const auto memory = engine::ReadSystemMemory(_memInfoPath);
    // Whole units of 1048576 bytes, rounded down: 3221225472 bytes give 3072. Zero stands for a
    // reading that could not be had.
    request.RamCapacity = memory ? memory->totalBytes / kBytesPerMegabyte : 0;
    co_return request;
}

std::string GameServerRequestBuilder::FormatUtcOffset(engine::DateTime::Ticks offset) {
    std::int64_t seconds = offset.count() / engine::DateTime::TicksPerSecond;
    std::string text;
    // The sign comes off before the digits are worked out, because a C++ remainder keeps the sign
    // of its dividend and would push the character below '0'. For -12600 seconds the text starts
    // with "-", then 12600 / 3600 = 3, 210 % 60 = 30 and 12600 % 60 = 0 give "-03:30:00".
    if (seconds < 0) {
        text += '-';
        seconds = -seconds;
    }
    AppendTwoDigits(text, seconds / 3600);
    text += ':';
    AppendTwoDigits(text, seconds / 60 % 60);
    text += ':';
    AppendTwoDigits(text, seconds % 60);
    return text;
}

engine::DateTime::Ticks GameServerRequestBuilder::LocalUtcOffsetNow() {
    const engine::DateTime utc = engine::DateTime::UtcNow();
    // Both sides come from one clock reading; a second reading would add the time between the two
    // to the offset.
    return utc.ToLocalTime() - utc;
}

}  // namespace lexiburst
