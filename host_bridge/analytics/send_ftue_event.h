#pragma once

#include <functional>
#include <string>

#include "engine/core/reset_registry.h"

namespace lexiburst {

// A step of the first-time-user funnel, sent to analytics as an event of
// that name. Before the host is up there is nowhere to send it, and the
// step is dropped: the funnel only counts players the host sees.
struct SendFtueEvent {
    static void Execute(const std::string& name);

    // Where the events go; the host's analytics unless a check replaces it.
    static inline std::function<void(const std::string&)> Sender;

private:
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] { Sender = nullptr; });
};

}  // namespace lexiburst
