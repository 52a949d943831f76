#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "sdk/ads/advertising_id/advertising_id_constants.h"
#include "sdk/ads/advertising_id/advertising_id_manager_interface.h"
#include "sdk/core/lifecycle/host_composer.h"

namespace bfn {

// The advertising-id module's place in the host. Until that module lands it
// hands out a manager that only has the zero id, so app information and the
// modules after it run as on a device that withholds it.
class AdvertisingIdComposer : public IHostComposer {
public:
    virtual std::shared_ptr<IAdvertisingIdManager> AdvertisingIdManager() const { return _advertisingIdManager; }

private:
    // Answers every fetch at once with the zero id, so nothing ever changes and the
    // change event is never raised. It asks for no authorisation either, so
    // its listener is kept and never told of a grant.
    class NoAdvertisingIdManager final : public IAdvertisingIdManager {
    public:
        std::string AdvertisingId() const override { return AdvertisingIdConstants::ZeroAdvertisingId; }
        AuthorizationStatus Status() const override { return AuthorizationStatus::NotDetermined; }
        engine::Task<AuthorizationStatus> Authorize() override {
            return engine::Task<AuthorizationStatus>::FromResult(AuthorizationStatus::NotDetermined);
        }
        engine::Task<std::string> FetchAdvertisingId(int /*timeoutInMilliseconds*/,
                                                     bool /*shouldTriggerChangedEvent*/) override {
            return engine::Task<std::string>::FromResult(AdvertisingIdConstants::ZeroAdvertisingId);
        }
        engine::NewSubscription AddAdvertisingIdChangedHandler(AdvertisingIdChangedHandler /*handler*/) override {
            return {};
        }
        void RemoveAdvertisingIdChangedHandler(engine::EventToken /*token*/) override {}
        void RegisterAnalyticsEventListener(std::shared_ptr<IAdvertisingIdAnalyticsEventListener> listener) override {
            _listener = std::move(listener);
        }

    private:
        std::shared_ptr<IAdvertisingIdAnalyticsEventListener> _listener;
    };

    std::shared_ptr<IAdvertisingIdManager> _advertisingIdManager = std::make_shared<NoAdvertisingIdManager>();
};

}  // namespace bfn
