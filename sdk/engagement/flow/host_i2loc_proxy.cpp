/*
 * Relays each address the data source reports to the callback the package registered, and answers
 * the package's questions from the app data.
 */
#include "sdk/engagement/flow/host_i2loc_proxy.h"

#include <stdexcept>
#include <utility>

namespace bfn {

HostI2LocProxy::HostI2LocProxy(std::shared_ptr<IDataSource<LocalizationConfigInfo>> dataSource,
                               std::shared_ptr<AppData> appData)
    : _dataSource(std::move(dataSource)), _appData(std::move(appData)) {
    if (!_dataSource) throw std::invalid_argument("HostI2LocProxy needs a data source");
    // The handler captures this and reads _callback at each update, so a callback registered later
    // serves from the next update on.
    _updated = _dataSource->AddUpdatedHandler([this](DataValue<LocalizationConfigInfo> config) {
        // A null record (the desktop's) names no address.
        if (!_callback || !config || !config->Url()) return;
        _callback(*config->Url());
    });
}

int HostI2LocProxy::Environment() const {
    return static_cast<int>(_appData ? _appData->Environment() : bfn::Environment::Production);
}

// Missing app data and a missing id both give an empty string.
std::string HostI2LocProxy::AppId() const { return _appData && _appData->AppId() ? *_appData->AppId() : std::string(); }

}  // namespace bfn
