/*
 * Builds the translation service and the proxy, and hands the proxy to the package on
 * construction, so that it is in place before Initialize starts the package.
 */
#include "sdk/engagement/flow/i2loc_composer.h"

#include <utility>

#include "sdk/engagement/localization/package/localization_manager.h"

namespace bfn {

// The proxy takes _dataSource, which must therefore stay declared before it.
I2LocComposer::I2LocComposer(std::shared_ptr<IRemoteConfigProvider> remoteConfigProvider)
    : _i2LocService(std::make_shared<bfn::I2LocService>()),
      _dataSource(std::make_shared<RemoteConfigDataSource<LocalizationConfigInfo>>(std::move(remoteConfigProvider))),
      _proxy(std::make_shared<HostI2LocProxy>(_dataSource)) {
    LocalizationManager::SetProxy(_proxy);
}

void I2LocComposer::Initialize() { LocalizationManager::InitializeIfNeeded(); }

}  // namespace bfn
