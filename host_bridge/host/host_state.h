#pragma once

#include <memory>

#include "engine/core/reset_registry.h"
#include "sdk/analytics/core/analytics_interface.h"
#include "sdk/core/lifecycle/tickable_service.h"

namespace lexiburst {

// What the game can reach of the built SDK host. The host builder sets it
// when the host is built (and raises HostEvents::HostBuilt); until then
// nothing is built.
struct HostState {
    static bool IsHostBuilt() { return static_cast<bool>(_tickableService); }
    static bfn::ITickableService* TickableService() { return _tickableService.get(); }
    static void SetBuiltHost(std::shared_ptr<bfn::ITickableService> tickableService) {
        _tickableService = std::move(tickableService);
    }
    // The built host's analytics; nullptr until the host builder sets it.
    static bfn::IAnalytics* Analytics() { return _analytics.get(); }
    static void SetAnalytics(std::shared_ptr<bfn::IAnalytics> analytics) { _analytics = std::move(analytics); }

private:
    static inline std::shared_ptr<bfn::ITickableService> _tickableService;
    static inline std::shared_ptr<bfn::IAnalytics> _analytics;
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] {
        _tickableService.reset();
        _analytics.reset();
    });
};

}  // namespace lexiburst
