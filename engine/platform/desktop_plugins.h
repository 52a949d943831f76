#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/platform_plugins.h"

namespace engine {

// Desktop implementations of the phone's platform plug-ins. The app
// registers them under the Java class names its libraries ask for.
struct DesktopPlugins {
    // Static "get"(name) → string: the launch argument's value (see
    // FindCommandLineArgument), null when it was not given.
    static PluginClass CommandLine(std::vector<std::string> args);

    // Static "getMemoryInfo"() → object with "totalMem" and "availMem" (long,
    // bytes) and "lowMemory" (boolean), read from the kernel at each call.
    // Throws PluginError when the kernel's figures cannot be read.
    static PluginClass Memory(std::filesystem::path meminfo = "/proc/meminfo");

    // Static "setLogLevel"(int): accepted and ignored; the desktop has no
    // native code whose log level could follow.
    static PluginClass NativeLogLevel();
};

}  // namespace engine
