/*
 * Builds the push module in the constructor and starts it in Initialize. The stored data goes into
 * the proxy, and the proxy into the notifications object, so the three must be made in that order.
 * Nothing is started until Initialize runs.
 */
#include "sdk/engagement/notifications/push_notifications_composer.h"

#include <exception>
#include <string>

#include "engine/core/log.h"
#include "sdk/core/data/persistent_data_source.h"

namespace bfn {

PushNotificationsComposer::PushNotificationsComposer(ILoggerFactory& loggerFactory,
                                                     std::shared_ptr<IAppInfoProvider> appInfoProvider,
                                                     ILifecycleEvents& lifecycleEvents,
                                                     std::shared_ptr<INativePopup> nativePopup,
                                                     std::shared_ptr<IAnalytics> analytics) {
    auto dataSource = std::make_shared<PersistentDataSource<HostPushNotificationsData>>(
        PushNotificationsConstants::PushNotificationsDataPath(), PushNotificationsConstants::DefaultPushNotificationsData());
    auto logger = loggerFactory.GetLogger(LogTags{});
    _proxy = std::make_shared<HostPushNotificationsProxy>(loggerFactory, std::move(appInfoProvider), lifecycleEvents,
                                                          std::move(nativePopup), std::move(dataSource), std::move(logger));
    // The proxy is passed as a copy, since the composer keeps its own reference.
    _pushNotifications = PushNotificationsFactory::Create(_proxy, std::move(analytics), loggerFactory);
}

// A failing platform package must not keep the composers after this one
// from starting: the failure is logged, and notifications stay as far as
// they got.
void PushNotificationsComposer::Initialize() {
    try {
        // If the local part throws while starting, for example, permissions already run, but the
        // remote handlers are not attached and the first token submission is not made.
        _pushNotifications->Init();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[PushNotifications] Failed to start: ") + e.what());
    }
}

}  // namespace bfn
