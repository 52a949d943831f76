#pragma once

#include <cstdint>

namespace bfn {

// The phone's activity start-up plug-in.
struct AndroidActivityStartupTime {
    static constexpr const char* ClassName = "com.brightfen.telemetry.AndroidActivityStartupTime";

    // Milliseconds since the activity was created; -1, after logging the
    // error, when the plug-in cannot say.
    static std::int64_t GetMillisecondsSinceStartup();
};

struct StartupTimeHelper {
    // Milliseconds since the app started: the activity's age on Android.
    // Elsewhere there is no activity and no plug-in to ask, so the engine's
    // real time since start-up answers, without touching the bridge.
    static std::int64_t GetTimeFromStartup();
};

}  // namespace bfn
