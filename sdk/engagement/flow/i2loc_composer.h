#pragma once

#include <memory>

#include "sdk/core/lifecycle/host_composer.h"
#include "sdk/core/remote_config/remote_config_data_source.h"
#include "sdk/core/remote_config/remote_config_provider_interface.h"
#include "sdk/engagement/flow/host_i2loc_proxy.h"
#include "sdk/engagement/flow/i2loc_service.h"

namespace bfn {

// The localisation module's place in the host: the service the library
// translates with, and the proxy that hands the package the address of the
// server's terms.
class I2LocComposer : public IHostComposer {
public:
    // Throws std::invalid_argument without a provider.
    explicit I2LocComposer(std::shared_ptr<IRemoteConfigProvider> remoteConfigProvider);

    virtual std::shared_ptr<II2LocService> I2LocService() const { return _i2LocService; }

    // Loads the package, unless something already did.
    void Initialize() override;

private:
    std::shared_ptr<II2LocService> _i2LocService;
    std::shared_ptr<RemoteConfigDataSource<LocalizationConfigInfo>> _dataSource;
    std::shared_ptr<HostI2LocProxy> _proxy;
};

}  // namespace bfn
