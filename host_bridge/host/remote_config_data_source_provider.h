#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "engine/tasks/task.h"
#include "host_bridge/host/async_remote_config_data_source.h"
#include "sdk/core/data/data_source.h"
#include "sdk/core/logging/logger_factory.h"
#include "sdk/core/remote_config/remote_config_data_source.h"
#include "sdk/core/remote_config/remote_config_provider_interface.h"

namespace lexiburst {

// One data source per remote-config record type, made on first use as a
// source the caller may wait for. Main thread only.
class IRemoteConfigDataSourceProvider {
public:
    virtual ~IRemoteConfigDataSourceProvider() = default;

    // The record now; code 999 and none when there is none. Throws
    // std::logic_error while remote configuration is not initialised.
    template <typename T>
    bfn::ActionResult<T> Load() {
        return SourceFor<T>().Load();
    }

    // The record once it has been updated or the source's time-out passed;
    // code 999 when T's source is not one to wait for.
    template <typename T>
    engine::Task<bfn::ActionResult<T>> LoadAsync() {
        auto* source = dynamic_cast<bfn::IAsyncDataSource<T>*>(&SourceFor<T>());
        if (!source) return engine::Task<bfn::ActionResult<T>>::FromResult(bfn::ActionResult<T>(nullptr, bfn::ErrorCode::DataSourceEmpty));
        return source->LoadAsync();
    }

    template <typename T>
    engine::NewSubscription RegisterUpdatedListener(typename bfn::IDataSource<T>::UpdatedHandler action) {
        return SourceFor<T>().AddUpdatedHandler(std::move(action));
    }
    template <typename T>
    void DeregisterUpdatedListener(engine::EventToken token) {
        SourceFor<T>().RemoveUpdatedHandler(token);
    }

    // Both throw std::invalid_argument when T already has a source.
    template <typename T>
    void CreateDataSource() {
        Register<T>(std::make_shared<bfn::RemoteConfigDataSource<T>>(RemoteConfigProvider()));
    }
    template <typename T>
    void CreateAsyncDataSource() {
        Register<T>(std::make_shared<AsyncRemoteConfigDataSource<T>>(RemoteConfigProvider(), AsyncTimeoutSeconds));
    }

    static constexpr float AsyncTimeoutSeconds = 0.25f;

protected:
    virtual std::shared_ptr<bfn::IRemoteConfigProvider> RemoteConfigProvider() const = 0;

private:
    template <typename T>
    bfn::IDataSource<T>& SourceFor() {
        auto it = dataSources.find(typeid(T));
        if (it == dataSources.end()) {
            CreateAsyncDataSource<T>();
            it = dataSources.find(typeid(T));
        }
        return *std::static_pointer_cast<bfn::IDataSource<T>>(it->second);
    }

    template <typename T>
    void Register(std::shared_ptr<bfn::IDataSource<T>> source) {
        if (dataSources.count(typeid(T)))
            throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                        bfn::SimpleTypeName(typeid(T)));
        dataSources.emplace(typeid(T), std::move(source));
    }

    // Each value is the IDataSource<T> of its key's T.
    std::map<std::type_index, std::shared_ptr<void>> dataSources;
};

// The game's provider: its four records are waited for from the start.
class RemoteConfigDataSourceProvider final : public IRemoteConfigDataSourceProvider {
public:
    // Throws std::invalid_argument without a remote-config provider.
    explicit RemoteConfigDataSourceProvider(std::shared_ptr<bfn::IRemoteConfigProvider> remoteConfigProvider);

protected:
    std::shared_ptr<bfn::IRemoteConfigProvider> RemoteConfigProvider() const override { return _remoteConfigProvider; }

private:
    std::shared_ptr<bfn::IRemoteConfigProvider> _remoteConfigProvider;
};

}  // namespace lexiburst
