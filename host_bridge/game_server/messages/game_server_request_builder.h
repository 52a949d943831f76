#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/tasks/task.h"
#include "engine/text/date_time.h"
#include "host_bridge/game_server/identity/app_set_data_provider.h"
#include "host_bridge/game_server/identity/cross_promotion_data_provider.h"
#include "host_bridge/game_server/messages/game_server_requests.h"
#include "sdk/analytics/attribution/attribution_manager.h"
#include "sdk/analytics/pipeline/session_service.h"
#include "sdk/ads/advertising_id/advertising_id_manager_interface.h"
#include "sdk/core/app_info/app_info_provider.h"
#include "sdk/core/device/device_info_provider.h"

namespace lexiburst {

// Builds the records the game-server session sends.
class IGameServerRequestBuilder {
public:
    static constexpr const char* InstallInitUri = "install_init";
    static constexpr const char* InitUri = "init";

    virtual ~IGameServerRequestBuilder() = default;
    virtual engine::Task<InstallRequest> CreateInstallRequest() = 0;
    virtual engine::Task<InitRequest> CreateInitRequest() = 0;
};

// Each request is built afresh from what the device, the app information and
// the providers say at that moment, so a retry carries current values: the
// advertising id first (waiting at most AdvertisingIdTimeoutInMilliseconds),
// then the app-set id, the installed apps and the stored attribution, then
// the members in the order the server's table lists them. Main thread only.
class GameServerRequestBuilder final : public IGameServerRequestBuilder {
public:
    static constexpr int AdvertisingIdTimeoutInMilliseconds = 10000;

    GameServerRequestBuilder(std::shared_ptr<bfn::IAdvertisingIdManager> advertisingIdManager,
                             std::shared_ptr<ICrossPromotionDataProvider> crossPromotionDataProvider,
                             std::shared_ptr<IAppSetIdProvider> appSetIdProvider,
                             std::shared_ptr<bfn::ISessionInfoProvider> sessionInfoProvider,
                             std::shared_ptr<bfn::IDeviceInfoProvider> deviceInfoProvider,
                             std::shared_ptr<bfn::IAppInfoProvider> appInfoProvider,
                             std::shared_ptr<bfn::IAttributionManager> attributionManager);

    engine::Task<InstallRequest> CreateInstallRequest() override;
    engine::Task<InitRequest> CreateInitRequest() override;

    // Where the kernel's memory figures are read ("/proc/meminfo"); tests
    // point it at a fixture.
    void SetMemInfoPath(std::filesystem::path meminfo) { _memInfoPath = std::move(meminfo); }

    // An offset from UTC as the server reads it: "hh:mm:ss", with "-" in
    // front west of UTC ("05:30:00", "-09:30:00"); seconds are whole.
    static std::string FormatUtcOffset(engine::DateTime::Ticks offset);
    // The local zone's offset from UTC now, from the engine's local time.
    static engine::DateTime::Ticks LocalUtcOffsetNow();

private:
    engine::Task<InitRequest> CreateRequest();

    std::shared_ptr<bfn::IAdvertisingIdManager> _advertisingIdManager;
    std::shared_ptr<ICrossPromotionDataProvider> _crossPromotionDataProvider;
    std::shared_ptr<IAppSetIdProvider> _appSetIdProvider;
    std::shared_ptr<bfn::ISessionInfoProvider> _sessionInfoProvider;
    std::shared_ptr<bfn::IDeviceInfoProvider> _deviceInfoProvider;
    std::shared_ptr<bfn::IAppInfoProvider> _appInfoProvider;
    std::shared_ptr<bfn::IAttributionManager> _attributionManager;
    std::filesystem::path _memInfoPath = "/proc/meminfo";
};

}  // namespace lexiburst
