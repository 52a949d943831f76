#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "sdk/core/app_info/app_data.h"
#include "sdk/core/data/data_source.h"
#include "sdk/engagement/flow/localization_config_info.h"
#include "sdk/engagement/localization/package/localization_proxy.h"

namespace bfn {

// The localisation package's view of the host: the app's environment and
// id, and each new "configs.localizations" address. An address that comes
// before the package registered its callback is dropped.
class HostI2LocProxy final : public ILocalizationProxy {
public:
    // Throws std::invalid_argument without a data source.
    HostI2LocProxy(std::shared_ptr<IDataSource<LocalizationConfigInfo>> dataSource,
                   std::shared_ptr<AppData> appData = AppDataProvider::GetAppData());

    int Environment() const override;
    std::string AppId() const override;
    void RegisterFetchedLocalizationUrl(UrlCallback callback) override { _callback = std::move(callback); }

private:
    std::shared_ptr<IDataSource<LocalizationConfigInfo>> _dataSource;
    std::shared_ptr<AppData> _appData;
    UrlCallback _callback;
    engine::Subscription _updated;  // last, so it goes first
};

}  // namespace bfn
