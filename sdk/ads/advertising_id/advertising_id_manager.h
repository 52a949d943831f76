#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/tasks/cancellation_token.h"
#include "engine/tasks/task.h"
#include "sdk/ads/advertising_id/advertising_id_manager_interface.h"
#include "sdk/ads/advertising_id/advertising_id_plugin.h"
#include "sdk/core/data/data_source.h"
#include "sdk/core/logging/logger.h"

namespace bfn {

// The advertising id over a platform plug-in and the stored id, which is
// read once at construction (the previous run's id is there before any
// fetch) and written when a fetch finds another id. Main thread.
class AdvertisingIdManager final : public IAdvertisingIdManager {
public:
    // Throws std::invalid_argument without a plug-in, a data source or a
    // logger.
    AdvertisingIdManager(std::shared_ptr<IAdvertisingIdPlugin> plugin,
                         std::shared_ptr<IMutableDataSource<std::string>> dataSource, std::shared_ptr<ILogger<>> logger);

    engine::NewSubscription AddAdvertisingIdChangedHandler(AdvertisingIdChangedHandler handler) override;
    void RemoveAdvertisingIdChangedHandler(engine::EventToken token) override;
    std::string AdvertisingId() const override { return _advertisingId; }
    AuthorizationStatus Status() const override { return _plugin->Status(); }
    engine::Task<AuthorizationStatus> Authorize() override;
    // The plug-in's answer raced with the time-out (a negative one counts as
    // none); a plug-in that cannot be reached faults the task and leaves the
    // id as it was.
    engine::Task<std::string> FetchAdvertisingId(int timeoutInMilliseconds, bool shouldTriggerChangedEvent) override;
    void RegisterAnalyticsEventListener(std::shared_ptr<IAdvertisingIdAnalyticsEventListener> listener) override {
        _listener = std::move(listener);
    }

private:
    // The plug-in's id, the zero id when the player limits tracking; ends
    // cancelled once the token is.
    engine::Task<std::string> RequestAdvertisingId(engine::CancellationToken cancellationToken);
    void Store(const std::string& advertisingId, bool shouldTriggerChangedEvent);

    std::shared_ptr<IAdvertisingIdPlugin> _plugin;
    std::shared_ptr<IMutableDataSource<std::string>> _dataSource;
    std::shared_ptr<ILogger<>> _logger;
    std::shared_ptr<IAdvertisingIdAnalyticsEventListener> _listener;
    std::string _advertisingId;
    engine::Event<const std::string&> _advertisingIdChanged;
};

}  // namespace bfn
