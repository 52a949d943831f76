#pragma once

#include <memory>

#include "sdk/core/logging/logger_factory.h"
#include "sdk/core/remote_config/external_config_loader_interface.h"
#include "sdk/core/remote_config/remote_config_provider.h"

namespace bfn {

struct RemoteConfigProviderFactory {
    // The cached document is "RemoteConfig/RemoteConfig.json" under the
    // persistent data folder; the default document is the resource
    // "RemoteConfig".
    static constexpr const char* CachedConfigPath = "RemoteConfig/RemoteConfig.json";

    static std::shared_ptr<RemoteConfigProvider> CreateProvider(ILoggerFactory& loggerFactory,
                                                                std::shared_ptr<IExternalConfigLoaderFactory> loaderFactory);
};

}  // namespace bfn
