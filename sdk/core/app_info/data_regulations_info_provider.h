#pragma once

#include <functional>
#include <memory>
#include <mutex>

#include "engine/core/event.h"
#include "sdk/core/app_info/data_regulations_info_data.h"
#include "sdk/core/data/data_source.h"

namespace bfn {

// The user's GDPR consent. Handlers may be added and removed from any
// thread; they run on the thread that changed the status.
class IDataRegulationsInfoProvider {
public:
    using GdprConsentStatusChangedHandler = std::function<void(bfn::GdprConsentStatus)>;

    virtual ~IDataRegulationsInfoProvider() = default;

    virtual engine::NewSubscription AddGdprConsentStatusChangedHandler(GdprConsentStatusChangedHandler handler) = 0;
    virtual void RemoveGdprConsentStatusChangedHandler(engine::EventToken token) = 0;
    virtual bfn::GdprConsentStatus GdprConsentStatus() const = 0;
    // Each saves the record and raises the event, also when the status
    // already had that value.
    virtual void AcceptGdprConsent() = 0;
    virtual void DenyGdprConsent() = 0;
};

class DataRegulationsInfoProvider final : public IDataRegulationsInfoProvider {
public:
    // Loads the record once; a missing or unreadable one is a new record.
    explicit DataRegulationsInfoProvider(std::shared_ptr<IMutableDataSource<DataRegulationsInfoData>> dataSource);

    engine::NewSubscription AddGdprConsentStatusChangedHandler(GdprConsentStatusChangedHandler handler) override {
        return _gdprConsentStatusChanged.Add(std::move(handler));
    }
    void RemoveGdprConsentStatusChangedHandler(engine::EventToken token) override {
        _gdprConsentStatusChanged.Remove(token);
    }
    bfn::GdprConsentStatus GdprConsentStatus() const override;
    void AcceptGdprConsent() override { SetGdprConsentStatus(GdprConsentStatus::Accepted); }
    void DenyGdprConsent() override { SetGdprConsentStatus(GdprConsentStatus::Denied); }

private:
    void SetGdprConsentStatus(bfn::GdprConsentStatus status);

    // Guards the record against a change and a save on two threads at once.
    mutable std::mutex _mutex;
    std::shared_ptr<DataRegulationsInfoData> _dataRegulationsInfoData;
    std::shared_ptr<IMutableDataSource<DataRegulationsInfoData>> _dataSource;
    engine::ThreadSafeEvent<bfn::GdprConsentStatus> _gdprConsentStatusChanged;
};

}  // namespace bfn
