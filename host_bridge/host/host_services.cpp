/*
 * Waits for the host, then wraps its analytics, ads and haptics in game services and lists them
 * until destruction. Start launches Run, which awaits the builder and passes it to Initialize;
 * that makes, sets up and registers a service for each of the three the host has. The list does
 * not own the services: an entry pairs a plain pointer with a reference to the behaviour behind
 * it, and the reference must be tested before the pointer is used.
 */
#include "host_bridge/host/host_services.h"

#include <exception>
#include <typeinfo>

#include "engine/core/log.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "host_bridge/ads/ads_service.h"
#include "host_bridge/analytics/analytics_service.h"
#include "presentation/haptics/haptics_service.h"

namespace lexiburst {

namespace {

// Through a reference to a polymorphic type, typeid gives the concrete service's type, not
// IHostService.
std::string TypeName(const IHostService& service) { return bfn::SimpleTypeName(typeid(service)); }

}  // namespace

void HostServices::Awake() {
    _instance = engine::Ref<HostServices>(this);
    engine::SceneManager::DontDestroyOnLoad(sceneObject());
}

void HostServices::Start() { Run().Forget(); }

engine::Task<> HostServices::Run() {
    engine::Log::Info("[HostServices] Waiting for HostBuilder to initialize...");
    const engine::Ref<HostServices> self(this);
    HostBuilder* builder = co_await IHostService::GetHostAsync();
    // This object may have been destroyed during the wait, so no member is touched before this
    // check.
    if (!self) co_return;
    if (!builder) {
        engine::Log::Error("[HostServices] Failed to find or initialize HostBuilder");
        co_return;
    }
    engine::Log::Info("[HostServices] HostBuilder found and initialized, initializing services...");
    co_await Initialize(builder);
}

template <typename T>
T* HostServices::CreateServiceObject(const std::string& name) {
    engine::SceneObject* object = engine::SceneObject::Create(name, sceneObject());
    return object->AddComponent<T>();
}

engine::Task<> HostServices::Initialize(HostBuilder* hostBuilder) {
    engine::Log::Info("[HostServices] Initializing host services...");
    try {
        // The conditional makes a temporary shared_ptr whose life the reference extends, so the
        // host stays alive to the end of the block.
        const auto& host = hostBuilder ? hostBuilder->Host() : nullptr;
        bfn::ILoggerFactory* loggerFactory = hostBuilder ? hostBuilder->LoggerFactory() : nullptr;
        // GetHostAsync returns the builder even when bring-up failed, so a missing host is caught
        // here.
        if (!host || !loggerFactory) throw std::logic_error("The host builder has no host");
        _services.clear();

        engine::Log::Info("[HostServices] Creating core services as components...");
        if (!_engineEventsService) _engineEventsService = engine::Ref<EngineEventsService>(sceneObject()->AddComponent<EngineEventsService>());
        // Made before the ads service, which is given this provider; a repeated Initialize reuses
        // it.
        if (!_networkStateProvider) {
            _networkStateProvider = engine::Ref<EngineNetworkStateProvider>(sceneObject()->AddComponent<EngineNetworkStateProvider>());
            _networkStateProvider->Initialize();
        }
        engine::Log::Info("[HostServices] Core services initialized");

        if (const auto& analytics = host->Analytics()) {
            engine::Log::Info("[HostServices] Initializing Analytics Service");
            auto* service = CreateServiceObject<AnalyticsService>("AnalyticsService");
            // Set up before it is registered, so GetService cannot find it half ready.
            service->Initialize(analytics, host->AppInfoProvider(), loggerFactory->GetLogger<AnalyticsService>());
            RegisterService(service);
            engine::Log::Info("[HostServices] Analytics Service initialized");
        }
        if (const auto& adManager = host->AdManager()) {
            engine::Log::Info("[HostServices] Initializing Ads Service");
            auto* service = CreateServiceObject<AdsService>("AdsService");
            service->Initialize(adManager, _networkStateProvider.Get(), loggerFactory->GetLogger<AdsService>());
            RegisterService(service);
            engine::Log::Info("[HostServices] Ads Service initialized");
        }
        if (const auto& hapticFeedback = host->HapticFeedback()) {
            engine::Log::Info("[HostServices] Initializing Haptics Service");
            auto* service = CreateServiceObject<HapticsService>("HapticsService");
            service->Initialize(hapticFeedback, loggerFactory->GetLogger<HapticsService>());
            RegisterService(service);
            engine::Log::Info("[HostServices] Haptics Service initialized");
        }
        engine::Log::Info("[HostServices] " + std::to_string(_services.size()) + " host services initialized");
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[HostServices] Error initializing host services: ") + e.what());
        engine::Log::Exception(e);
    }
    co_return;
}

void HostServices::Register(engine::Ref<engine::Behaviour> owner, IHostService* service) {
    const std::string name = TypeName(*service);
    for (auto it = _services.begin(); it != _services.end(); ++it) {
        // The owner is tested first because the service pointer of a destroyed owner must not be
        // followed. The types must match exactly, so a derived service does not replace its base.
        if (it->owner && typeid(*it->service) == typeid(*service)) {
            engine::Log::Warning("[HostServices] Service of type " + name + " already exists, replacing");
            _services.erase(it);
            // The erase invalidates the iterator, so the loop must end here.
            break;
        }
    }
    // A replacement goes last: registering a new A over A, B, C gives B, C, A, which also changes
    // the order of disposal.
    _services.push_back(Entry{std::move(owner), service});
    engine::Log::Info("[HostServices] Registered service: " + name);
}

void HostServices::OnDestroy() {
    engine::Log::Info("[HostServices] Disposing services...");
    // Runs backwards, so the service registered last is disposed first.
    for (auto it = _services.rbegin(); it != _services.rend(); ++it) {
        if (!it->owner) continue;
        // IHostService and IDisposable are unrelated, so the cast looks at the whole object and
        // gives null for a service with nothing to dispose.
        auto* disposable = dynamic_cast<IDisposable*>(it->service);
        if (!disposable) continue;
        const std::string name = TypeName(*it->service);
        engine::Log::Info("[HostServices] Disposing service: " + name);
        // Caught for each service, so one failure does not keep the others from being disposed.
        try {
            disposable->Dispose();
        } catch (const std::exception& e) {
            engine::Log::Error("[HostServices] Error disposing service " + name + ": " + e.what());
        }
    }
    _services.clear();
    if (_instance.Get() == this) _instance = nullptr;
}

}  // namespace lexiburst
