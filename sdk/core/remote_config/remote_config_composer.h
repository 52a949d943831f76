#pragma once

#include <memory>

#include "sdk/core/lifecycle/host_composer.h"
#include "sdk/core/logging/logger_factory.h"
#include "sdk/core/remote_config/external_config_loader_interface.h"
#include "sdk/core/remote_config/remote_config_provider_interface.h"

namespace bfn {

// The remote-configuration module of the host: builds the provider, and
// initialises it when the host initialises.
class RemoteConfigComposer final : public IHostComposer {
public:
    RemoteConfigComposer(ILoggerFactory& loggerFactory, std::shared_ptr<IExternalConfigLoaderFactory> loaderFactory);

    void Initialize() override;

    const std::shared_ptr<IRemoteConfigProvider>& RemoteConfigProvider() const { return _remoteConfigProvider; }

private:
    std::shared_ptr<IRemoteConfigProvider> _remoteConfigProvider;
};

}  // namespace bfn
