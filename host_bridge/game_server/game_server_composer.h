/*
 * Declares the composer that owns the game-server session and lends it to the rest of the host.
 * The constructor wires the session up and Initialize starts it, so the object returned by
 * GameServer() already exists before any connection has been tried.
 */
#pragma once

#include <memory>

#include "host_bridge/game_server/game_server.h"
#include "host_bridge/game_server/game_server_interface.h"
#include "sdk/analytics/attribution/attribution_manager.h"
#include "sdk/analytics/pipeline/analytics_interface.h"
#include "sdk/analytics/pipeline/session_composer.h"
#include "sdk/ads/advertising_id/advertising_id_manager_interface.h"
#include "sdk/core/app_info/app_info_provider.h"
#include "sdk/core/date_time/date_time_provider.h"
#include "sdk/core/device/device_info_provider.h"
#include "sdk/core/device/startup_time_provider.h"
#include "sdk/core/lifecycle/host_composer.h"
#include "sdk/core/lifecycle/lifecycle_events.h"
#include "sdk/core/logging/logger_factory.h"
#include "sdk/core/remote_config/remote_config_provider_interface.h"

namespace lexiburst {

// The game-server session's place in the host: the last composer, whose
// start begins the first connection without waiting for it.
class GameServerComposer : public bfn::IHostComposer {
public:
    // The services passed as shared_ptr are shared with the session's parts; the three passed by
    // reference stay the host's and must outlive the session.
    GameServerComposer(bfn::ILoggerFactory& loggerFactory, bfn::IDateTimeProvider& dateTimeProvider,
                       std::shared_ptr<bfn::IDeviceInfoProvider> deviceInfoProvider,
                       std::shared_ptr<bfn::IAppInfoProvider> appInfoProvider,
                       std::shared_ptr<bfn::IStartupTimeProvider> startupTimeProvider,
                       std::shared_ptr<bfn::ISessionInfoProvider> sessionInfoProvider,
                       std::shared_ptr<bfn::IAdvertisingIdManager> advertisingIdManager,
                       std::shared_ptr<bfn::IRemoteConfigProvider> remoteConfigProvider,
                       std::shared_ptr<bfn::IAnalytics> analytics, bfn::ILifecycleEvents& lifecycleEvents,
                       std::shared_ptr<bfn::IAttributionManager> attributionManager);

    // Returns without reporting whether the connection succeeded.
    void Initialize() override;

    // Gives out the interface, which leaves Reconnect and the cooldown settings out of callers'
    // reach. Virtual, so a subclass can supply another session.
    virtual std::shared_ptr<IGameServer> GameServer() const { return _gameServer; }

private:
    // Qualified because the function above hides the class name within this scope.
    std::shared_ptr<lexiburst::GameServer> _gameServer;
};

}  // namespace lexiburst
