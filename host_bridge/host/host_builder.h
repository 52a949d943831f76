#pragma once

#include <functional>
#include <memory>

#include "engine/core/event.h"
#include "engine/core/reset_registry.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/tasks/task.h"
#include "host_bridge/host/host.h"
#include "sdk/core/deep_links/deep_links_composer.h"
#include "sdk/core/logging/logger_factory.h"

namespace lexiburst {

// Brings the SDK host up on the first wait for it, and keeps it for the whole
// run. Bring-up builds every composer, initialises them, and arms the
// start-up time-out; remote configuration, once fetched, makes the host
// online. Lives in the boot scene and survives scene loads. Main thread only.
class HostBuilder : public engine::Behaviour {
public:
    // The builder made last; none before one is created or after it is gone.
    static HostBuilder* Instance() { return _instance.Get(); }

    static constexpr double HostInitialisationTimeoutSeconds = 5.0;

    // The only way bring-up starts: every caller waits on the same run, and a
    // caller after it gets the answer at once. Whether bring-up finished.
    engine::Task<bool> WaitForInitialization();
    engine::Routine HostInitialisationTimeout();

    const std::shared_ptr<lexiburst::Host>& Host() const { return _host; }
    bool IsInitialized() const { return _isInitialized; }
    // Empty until the first wait.
    const engine::Task<>& InitializationTask() const { return _initializationTask; }

    // Kept for code that asks for them; bring-up leaves them none.
    std::shared_ptr<bfn::AttributionComposer> AttributionComposer;
    std::shared_ptr<bfn::DeepLinksComposer> DeepLinksComposer;
    std::shared_ptr<bfn::LiveOpsComposer> LiveOpsComposer;

    // How bring-up makes the host; none makes it with a new Builder. Tests
    // give hosts of their own here.
    std::function<std::shared_ptr<lexiburst::Host>()> hostFactory;

    // The host's services of those names; none while no host exists.
    std::shared_ptr<bfn::IAdManager> AdManager() const { return _host ? _host->AdManager() : nullptr; }
    bfn::ILoggerFactory* LoggerFactory() const { return _host ? _host->LoggerFactory() : nullptr; }
    std::shared_ptr<bfn::IRemoteConfigProvider> RemoteConfigProvider() const {
        return _host ? _host->RemoteConfigProvider() : nullptr;
    }
    std::shared_ptr<IRemoteConfigDataSourceProvider> RemoteConfigDataSourceProvider() const {
        return _host ? _host->RemoteConfigDataSourceProvider() : nullptr;
    }
    std::shared_ptr<bfn::IPushNotifications> PushNotifications() const {
        return _host ? _host->PushNotifications() : nullptr;
    }
    std::shared_ptr<bfn::IAppInfoProvider> AppInfoProvider() const { return _host ? _host->AppInfoProvider() : nullptr; }
    std::shared_ptr<bfn::IPopupManager> PopupManager() const { return _host ? _host->PopupManager() : nullptr; }
    std::shared_ptr<bfn::IAnalytics> Analytics() const { return _host ? _host->Analytics() : nullptr; }
    std::shared_ptr<bfn::IHapticFeedback> HapticFeedback() const { return _host ? _host->HapticFeedback() : nullptr; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Task<> InitializeHostInternal();
    void SubscribeToRemoteConfig();
    void RemoteConfigProviderOnConfigFetched();
    void RemoteConfigProviderOnConfigUpdated();
    void RegisterTelemetryNotifyGameIsPlayable();
    // Once, when the host is first up (offline or online): the shop's
    // first catalogue fetch and picture prefetch, not awaited.
    void StartShopCatalogFetch();
    void Unsubscribe();

    std::shared_ptr<lexiburst::Host> _host;
    std::shared_ptr<bfn::ILogger<HostBuilder>> _logger;
    bool _isInitialized = false;
    engine::Task<> _initializationTask;

    engine::Subscription _configFetched;
    bool _configFetchedHandled = false;
    engine::Subscription _configUpdated;
    bool _configUpdatedHandled = false;
    bool _shopCatalogFetchStarted = false;
    engine::Subscription _sceneLoaded;

    static inline engine::Ref<HostBuilder> _instance;
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] { _instance = nullptr; });
};

}  // namespace lexiburst
