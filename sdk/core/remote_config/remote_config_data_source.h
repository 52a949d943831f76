#pragma once

#include <memory>
#include <stdexcept>
#include <typeindex>
#include <utility>

#include "sdk/core/data/data_source.h"
#include "sdk/core/remote_config/remote_config_provider_interface.h"

namespace bfn {

// One record type of remote configuration as a data source: the current
// record, else the default given here; Updated fires with a fresh load
// whenever the provider updates this type.
template <typename T>
class RemoteConfigDataSource final : public IDataSource<T> {
    static_assert(IsSharedDataValue<DataValue<T>>, "remote configuration holds records");

public:
    // Throws std::invalid_argument without a provider.
    explicit RemoteConfigDataSource(std::shared_ptr<IRemoteConfigProvider> remoteConfigProvider,
                                    DataValue<T> defaultData = nullptr)
        : _remoteConfigProvider(std::move(remoteConfigProvider)), _defaultData(std::move(defaultData)) {
        if (!_remoteConfigProvider) throw std::invalid_argument("RemoteConfigDataSource needs a provider");
        _updatedForType = _remoteConfigProvider->AddConfigUpdatedForTypeHandler([this](std::type_index type) {
            if (type == std::type_index(typeid(T))) _updated.Raise(Load().Result);
        });
    }

    RemoteConfigDataSource(const RemoteConfigDataSource&) = delete;
    RemoteConfigDataSource& operator=(const RemoteConfigDataSource&) = delete;

    engine::NewSubscription AddUpdatedHandler(typename IDataSource<T>::UpdatedHandler handler) override {
        return _updated.Add(std::move(handler));
    }
    void RemoveUpdatedHandler(engine::EventToken token) override { _updated.Remove(token); }

    // Code 0 with the record, or code 999 and none when neither the provider
    // nor the default has one. Throws std::logic_error before the provider
    // is initialised.
    ActionResult<T> Load() override {
        DataValue<T> value = _remoteConfigProvider->template Get<T>();
        if (!value) value = _defaultData;
        if (!value) return ActionResult<T>(nullptr, ErrorCode::DataSourceEmpty);
        return ActionResult<T>(std::move(value), ErrorCode::None);
    }

private:
    std::shared_ptr<IRemoteConfigProvider> _remoteConfigProvider;
    DataValue<T> _defaultData;
    DataUpdatedEvent<T> _updated;
    engine::Subscription _updatedForType;  // last, so it goes first
};

}  // namespace bfn
