#pragma once

#include <memory>

#include "engine/scene/object.h"
#include "sdk/core/lifecycle/host_composer.h"
#include "sdk/core/lifecycle/lifecycle_events.h"
#include "sdk/core/lifecycle/tickable_service.h"

namespace bfn {

// The root of the SDK's lifecycle: the engine callbacks as events, on their
// own scene object that survives scene loads, and the once-per-second tick.
class AppLifecycleComposer final : public IHostComposer {
public:
    AppLifecycleComposer();

    // Throws std::logic_error once the lifecycle object is gone (after the
    // engine shut down).
    ILifecycleEvents& LifecycleEvents() const;
    ITickableService& TickableService() const { return *_tickableService; }

private:
    engine::Ref<bfn::LifecycleEvents> _lifecycleEvents;
    std::shared_ptr<bfn::TickableService> _tickableService;
};

}  // namespace bfn
