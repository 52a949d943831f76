#pragma once

#include <exception>
#include <memory>

#include "foundation/config/persistent_config_service.h"
#include "host_bridge/host/remote_config_data_ctrl.h"

namespace lexiburst {

// A controller whose record goes to a config service kept on the device:
// online the fresh record is stored there, offline the host's current record
// (when the scene allows it) or else the service's own offline copy.
template <typename T, PersistentConfigService<T>& (*Service)()>
class ConfigServiceRemoteConfigDataCtrl : public RemoteConfigDataCtrl<T> {
public:
    engine::Task<> LoadFromRemoteConfig(std::shared_ptr<T> config) override {
        Service().SetConfig(std::move(config));
        this->SetRetrieved(ServerInitialisationType::InitialisedOnline);
        co_return;
    }

    void OnHostInitialisedOffline() override {
        if (this->useHostCachedWhenOffline) {
            if (std::shared_ptr<T> cached = HostCachedConfig()) {
                Service().SetConfig(std::move(cached));
                return;
            }
        }
        Service().UseOfflineConfig();
    }

private:
    // None when there is no host, or it has no record of T yet.
    static std::shared_ptr<T> HostCachedConfig() {
        const auto provider = RemoteConfigDataCtrl<T>::HostProvider();
        if (!provider) return nullptr;
        try {
            const bfn::ActionResult<T> result = provider->template Load<T>();
            return result.IsError() ? nullptr : result.Result;
        } catch (const std::exception&) {
            return nullptr;  // remote configuration is not up: nothing is cached
        }
    }
};

}  // namespace lexiburst
