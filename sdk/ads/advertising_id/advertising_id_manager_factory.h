#pragma once

#include <memory>

#include "sdk/ads/advertising_id/advertising_id_manager_interface.h"
#include "sdk/ads/advertising_id/advertising_id_plugin.h"
#include "sdk/core/logging/logger.h"

namespace bfn {

struct AdvertisingIdManagerFactory {
    // The manager over the stored id and the platform's plug-in: the Java
    // plug-in on Android, elsewhere the dummy one, which only has the zero id.
    static std::shared_ptr<IAdvertisingIdManager> Create();
    static std::shared_ptr<IAdvertisingIdPlugin> CreatePlugin(std::shared_ptr<ILogger<>> logger);
};

}  // namespace bfn
