#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/reset_registry.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/tasks/task.h"
#include "foundation/events/engine_events_service.h"
#include "foundation/events/engine_network_state_provider.h"
#include "host_bridge/host/host_builder.h"
#include "host_bridge/host/host_service.h"

namespace lexiburst {

// Starts bring-up when it starts and, once the host is up, makes the game's
// services over the host's analytics, ads and haptics, each on a child
// object of its own. Survives scene loads.
class HostServices : public engine::Behaviour {
public:
    static HostServices* Instance() { return _instance.Get(); }

    // The first registered service that is a T; none when there is none.
    template <typename T>
    T* GetService() const {
        for (const auto& entry : _services)
            if (entry.owner)
                if (auto* service = dynamic_cast<T*>(entry.service)) return service;
        return nullptr;
    }

    // A service of exactly the same type as one registered takes its place.
    // Returns the service; none for none.
    template <typename T>
    T* RegisterService(T* service) {
        static_assert(std::is_base_of_v<engine::Behaviour, T> && std::is_base_of_v<IHostService, T>,
                      "a host service is a behaviour");
        if (!service) {
            engine::Log::Warning("[HostServices] Attempted to register null service");
            return nullptr;
        }
        Register(engine::Ref<engine::Behaviour>(service), service);
        return service;
    }

    std::size_t ServiceCount() const { return _services.size(); }
    EngineEventsService* EventsService() const { return _engineEventsService.Get(); }
    EngineNetworkStateProvider* NetworkStateProvider() const { return _networkStateProvider.Get(); }

    engine::Task<> Initialize(HostBuilder* hostBuilder);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    struct Entry {
        engine::Ref<engine::Behaviour> owner;
        IHostService* service = nullptr;
    };

    engine::Task<> Run();
    void Register(engine::Ref<engine::Behaviour> owner, IHostService* service);
    template <typename T>
    T* CreateServiceObject(const std::string& name);

    std::vector<Entry> _services;
    engine::Ref<EngineEventsService> _engineEventsService;
    engine::Ref<EngineNetworkStateProvider> _networkStateProvider;

    static inline engine::Ref<HostServices> _instance;
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] { _instance = nullptr; });
};

}  // namespace lexiburst
