#pragma once

#include <exception>
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_object.h"
#include "engine/tasks/task.h"
#include "host_bridge/host/host_builder.h"
#include "host_bridge/host/host_state.h"
#include "host_bridge/host/remote_config_data_source_provider.h"

namespace lexiburst {

template <typename T = void>
class RemoteConfigDataCtrl;

// One config record's way from remote configuration into the game: fetched
// when the host comes up online, taken from the device when it comes up
// offline, and taken again at each update. Every way ends retrieved, so the
// manager that waits for it always goes on.
template <>
class RemoteConfigDataCtrl<void> : public engine::Behaviour {
public:
    bool useHostCachedWhenOffline = false;
    bool forceOffline = false;  // for the scene; these controllers never read it

    bool Retrieved = false;
    bool Retrieving = false;
    ServerInitialisationType InitialisationType = ServerInitialisationType::None;

    virtual void Configure() {}
    virtual void OnHostInitialisedOffline() {}
    virtual void OnHostInitialisedOnline() {}

    void HostInitialisedOnline() { OnHostInitialisedOnline(); }
    // The offline way for this controller alone: it ends retrieved.
    void HostInitialisedOffline() {
        RunOfflineFallback();
        Retrieved = true;
        Retrieving = false;
    }
    // A fallback that throws is logged, so the caller can still mark the
    // controller retrieved.
    void RunOfflineFallback() {
        try {
            OnHostInitialisedOffline();
        } catch (const std::exception& e) {
            engine::Log::Exception(e, "[" + sceneObject()->name() + "][OnHostInitialisedOffline]");
        }
    }
    void SetRetrieved(ServerInitialisationType type) {
        Retrieved = true;
        Retrieving = false;
        InitialisationType = type;
    }
};

// The controller of one record type T, over the host's data source of T.
template <typename T>
class RemoteConfigDataCtrl : public RemoteConfigDataCtrl<void> {
public:
    // Listens to T's updates on the host's data sources.
    void Configure() override {
        const auto provider = HostProvider();
        if (!provider || _updated) return;
        _updated =
            provider->template RegisterUpdatedListener<T>([this](std::shared_ptr<T> config) { OnConfigUpdated(std::move(config)); });
    }

    void OnConfigUpdated(std::shared_ptr<T> config) {
        Retrieved = false;
        Retrieving = true;
        Load(std::move(config)).Forget();
    }

    void OnHostInitialisedOnline() override {
        if (Retrieving) return;
        if (Retrieved && InitialisationType == ServerInitialisationType::InitialisedOnline) return;
        FetchConfig().Forget();
    }

    engine::Task<> FetchConfig() {
        Retrieving = true;
        const engine::Ref<RemoteConfigDataCtrl> self(this);
        const auto provider = HostProvider();
        bfn::ActionResult<T> result(nullptr, bfn::ErrorCode::DataSourceEmpty);
        if (provider) {
            try {
                result = co_await provider->template LoadAsync<T>();
            } catch (const std::exception& e) {
                engine::Log::Exception(e);
                result = bfn::ActionResult<T>(nullptr, bfn::ErrorCode::DataSourceEmpty);
            }
        }
        if (!self) co_return;
        if (result.IsError()) {
            engine::Log::Info("[" + sceneObject()->name() + "][FetchConfig] -> failed to load: " +
                              std::to_string(result.ErrorCode));
            HostInitialisedOffline();
            co_return;
        }
        co_await Load(result.Result);
    }

    // Takes the record into the game; the base only marks it retrieved online.
    virtual engine::Task<> LoadFromRemoteConfig(std::shared_ptr<T> /*config*/) {
        SetRetrieved(ServerInitialisationType::InitialisedOnline);
        co_return;
    }

protected:
    void OnDestroy() override { _updated.Reset(); }

    static std::shared_ptr<IRemoteConfigDataSourceProvider> HostProvider() {
        HostBuilder* builder = HostBuilder::Instance();
        return builder ? builder->RemoteConfigDataSourceProvider() : nullptr;
    }

private:
    // A load that throws must not leave the record missing and the manager
    // waiting: it is logged and the offline way supplies the record.
    engine::Task<> Load(std::shared_ptr<T> config) {
        const engine::Ref<RemoteConfigDataCtrl> self(this);
        std::exception_ptr failure;
        try {
            co_await LoadFromRemoteConfig(std::move(config));
        } catch (...) {
            failure = std::current_exception();
        }
        if (!failure || !self) co_return;
        engine::Log::Exception(failure, "[" + sceneObject()->name() + "][LoadFromRemoteConfig]");
        HostInitialisedOffline();
    }

    engine::Subscription _updated;
};

}  // namespace lexiburst
