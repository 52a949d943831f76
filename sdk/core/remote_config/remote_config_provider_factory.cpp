/*
 * Joins a provider to its two text sources: a packaged resource it only reads, and a persistent
 * file it reads at start and overwrites on apply. The provider loads from neither until Initialize
 * runs.
 */
#include "sdk/core/remote_config/remote_config_provider_factory.h"

#include <utility>

#include "sdk/core/data/persistent_raw_data_source.h"
#include "sdk/core/data/resources_raw_data_source.h"
#include "sdk/core/remote_config/remote_config_constants.h"

namespace bfn {

// A null loader factory makes the provider's constructor throw std::invalid_argument.
std::shared_ptr<RemoteConfigProvider> RemoteConfigProviderFactory::CreateProvider(
    ILoggerFactory& loggerFactory, std::shared_ptr<IExternalConfigLoaderFactory> loaderFactory) {
    auto defaultConfigProvider = std::make_shared<ResourcesRawDataSource>(RemoteConfigConstants::FileName);
    auto cachedConfigProvider = std::make_shared<PersistentRawDataSource>(CachedConfigPath);
    return std::make_shared<RemoteConfigProvider>(loggerFactory, std::move(loaderFactory), std::move(defaultConfigProvider),
                                                  std::move(cachedConfigProvider));
}

}  // namespace bfn
