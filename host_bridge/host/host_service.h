#pragma once

#include <exception>
#include <memory>

#include "engine/core/reset_registry.h"
#include "engine/scene/object.h"
#include "engine/tasks/task.h"
#include "host_bridge/host/host_builder.h"

namespace lexiburst {

// A game-side service over a host service, made by the host services once
// the host is up. Its static part is how game code reaches the host.
class IHostService {
public:
    virtual ~IHostService() = default;

    // The host builder, once bring-up has run (it starts bring-up the first
    // time); none when the scene has no host builder. The builder comes back
    // however bring-up ended.
    static engine::Task<lexiburst::HostBuilder*> GetHostAsync();

    // The host's current record of T; none without a host builder, before
    // remote configuration is up, or when there is no record.
    template <typename T>
    static std::shared_ptr<T> GetConfig() {
        lexiburst::HostBuilder* builder = _hostBuilder.Get();
        if (!builder) return nullptr;
        const auto provider = builder->RemoteConfigDataSourceProvider();
        if (!provider) return nullptr;
        try {
            return provider->template Load<T>().Result;
        } catch (const std::exception&) {
            return nullptr;
        }
    }

    static lexiburst::HostBuilder* HostBuilder() { return _hostBuilder.Get(); }

private:
    static inline engine::Ref<lexiburst::HostBuilder> _hostBuilder;
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] { _hostBuilder = nullptr; });
};

// A service that lets go of what it holds when the host services go.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

}  // namespace lexiburst
