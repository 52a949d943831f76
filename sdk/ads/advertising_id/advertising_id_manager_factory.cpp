/*
 * Wires the advertising-id service together: a tagged logger, a persistent store for the id and
 * the plug-in that suits the running platform, all handed to one manager. Each call of Create
 * builds a new manager with its own plug-in and data source, so nothing is cached here.
 */
#include "sdk/ads/advertising_id/advertising_id_manager_factory.h"

#include "engine/core/application.h"
#include "sdk/ads/advertising_id/advertising_id_constants.h"
#include "sdk/ads/advertising_id/advertising_id_manager.h"
#include "sdk/ads/advertising_id/android_advertising_id_plugin.h"
#include "sdk/ads/advertising_id/dummy_advertising_id_plugin.h"
#include "sdk/core/data/persistent_raw_data_source.h"
#include "sdk/core/logging/logger_factory.h"

namespace bfn {

std::shared_ptr<IAdvertisingIdPlugin> AdvertisingIdManagerFactory::CreatePlugin(std::shared_ptr<ILogger<>> logger) {
    if (engine::Application::platform == engine::RuntimePlatform::Android)
        return std::make_shared<AndroidAdvertisingIdPlugin>(std::move(logger));
    return std::make_shared<DummyAdvertisingIdPlugin>();
}

std::shared_ptr<IAdvertisingIdManager> AdvertisingIdManagerFactory::Create() {
    std::shared_ptr<ILogger<>> logger = LoggerFactory::Default()->GetLogger(LogTags{"BFNSDK", "AdvertisingId"});
    auto dataSource = std::make_shared<PersistentRawDataSource>(AdvertisingIdConstants::AdvertisingIdDataPath,
                                                                AdvertisingIdConstants::ZeroAdvertisingId);
    // CreatePlugin gets its own copy of the logger while the arguments are evaluated. The
    // std::move beside it is only a cast, and the pointer is emptied later, inside make_shared, so
    // argument order does not matter.
    return std::make_shared<AdvertisingIdManager>(CreatePlugin(logger), std::move(dataSource), std::move(logger));
}

}  // namespace bfn
