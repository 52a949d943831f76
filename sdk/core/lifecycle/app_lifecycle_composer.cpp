/*
 * Creates the lifecycle events component, then the tick service that listens to it.
 */
#include "sdk/core/lifecycle/app_lifecycle_composer.h"

#include <stdexcept>

namespace bfn {

// Members initialise in declaration order, so _lifecycleEvents must stay declared before
// _tickableService, which dereferences it.
AppLifecycleComposer::AppLifecycleComposer()
    : _lifecycleEvents(LifecycleEventsFactory::CreateAsComponentOnNewSceneObject<bfn::LifecycleEvents>()),
      _tickableService(std::make_shared<bfn::TickableService>(*_lifecycleEvents)) {}

ILifecycleEvents& AppLifecycleComposer::LifecycleEvents() const {
    bfn::LifecycleEvents* events = _lifecycleEvents.Get();
    if (!events) throw std::logic_error("The lifecycle events object is gone.");
    return *events;
}

}  // namespace bfn
