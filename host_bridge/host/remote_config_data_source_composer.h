#pragma once

#include <memory>

#include "host_bridge/host/remote_config_data_source_provider.h"
#include "sdk/core/lifecycle/host_composer.h"
#include "sdk/core/remote_config/remote_config_provider_interface.h"

namespace lexiburst {

// The game's own row of the host: the typed data sources over remote
// configuration that the game's config controllers read.
class RemoteConfigDataSourceComposer : public bfn::IHostComposer {
public:
    // Throws std::invalid_argument without a remote-config provider.
    explicit RemoteConfigDataSourceComposer(std::shared_ptr<bfn::IRemoteConfigProvider> remoteConfigProvider)
        : _remoteConfigDataSourceProvider(std::make_shared<lexiburst::RemoteConfigDataSourceProvider>(std::move(remoteConfigProvider))) {}

    virtual std::shared_ptr<IRemoteConfigDataSourceProvider> RemoteConfigDataSourceProvider() const {
        return _remoteConfigDataSourceProvider;
    }

private:
    std::shared_ptr<IRemoteConfigDataSourceProvider> _remoteConfigDataSourceProvider;
};

}  // namespace lexiburst
