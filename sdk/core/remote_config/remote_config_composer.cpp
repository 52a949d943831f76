/*
 * Has the provider factory build the provider in the constructor, passing on its share of the
 * loader factory, and leaves initialising it to a separate call.
 */
#include "sdk/core/remote_config/remote_config_composer.h"

#include <utility>

#include "sdk/core/remote_config/remote_config_provider_factory.h"

namespace bfn {

RemoteConfigComposer::RemoteConfigComposer(ILoggerFactory& loggerFactory,
                                           std::shared_ptr<IExternalConfigLoaderFactory> loaderFactory)
    : _remoteConfigProvider(RemoteConfigProviderFactory::CreateProvider(loggerFactory, std::move(loaderFactory))) {}

void RemoteConfigComposer::Initialize() { _remoteConfigProvider->Initialize(); }

}  // namespace bfn
