/*
 * Holds the consent record in memory, answers from it, and sends each change first to the store
 * and then to the handlers.
 */
#include "sdk/core/app_info/data_regulations_info_provider.h"

#include <utility>

#include "sdk/core/app_info/app_info_constants.h"

namespace bfn {

DataRegulationsInfoProvider::DataRegulationsInfoProvider(
    std::shared_ptr<IMutableDataSource<DataRegulationsInfoData>> dataSource)
    : _dataSource(std::move(dataSource)) {
    _dataRegulationsInfoData = _dataSource->Load().Result;
    // A file holding JSON null reads as no record at all: start as a new one.
    if (!_dataRegulationsInfoData) _dataRegulationsInfoData = AppInfoConstants::DefaultDataRegulationsData();
}

GdprConsentStatus DataRegulationsInfoProvider::GdprConsentStatus() const {
    std::lock_guard lock(_mutex);
    return _dataRegulationsInfoData->GdprConsentStatus();
}

void DataRegulationsInfoProvider::SetGdprConsentStatus(bfn::GdprConsentStatus status) {
    {
        std::lock_guard lock(_mutex);
        _dataRegulationsInfoData->SetGdprConsentStatus(status);
        // Saved under the same lock as the change, so saves reach the store in the order the
        // changes were made.
        _dataSource->Save(_dataRegulationsInfoData);
    }
    // Raised after the lock is released: a handler that calls GdprConsentStatus() would otherwise
    // lock the same non-recursive mutex again.
    _gdprConsentStatusChanged.Raise(status);
}

}  // namespace bfn
