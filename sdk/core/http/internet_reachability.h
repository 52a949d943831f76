#pragma once

#include <functional>
#include <mutex>

#include "engine/core/reset_registry.h"

namespace bfn {

// Whether the device says the internet can be reached, as the SDK sees it.
// The engine has no reachability of its own; the host sets the platform's
// source at composition, and until then the internet counts as reachable (a
// real outage then shows as failed requests). Safe from any thread.
struct InternetReachability {
    static bool IsReachable();
    // An empty function restores the default.
    static void SetSource(std::function<bool()> isReachable);

private:
    static inline std::mutex _mutex;
    static inline std::function<bool()> _source;
    static inline bool _registered = engine::ResetRegistry::Register([] {
        std::lock_guard lock(_mutex);
        _source = nullptr;
    });
};

}  // namespace bfn
