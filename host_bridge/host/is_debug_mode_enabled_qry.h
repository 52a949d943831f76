#pragma once

namespace lexiburst {

// Whether this device runs in debug mode: a device on the packaged debug list
// always does; any other one when the host's app information says so, and
// never while there is no host.
struct IsDebugModeEnabledQry {
    static bool Execute();
};

}  // namespace lexiburst
