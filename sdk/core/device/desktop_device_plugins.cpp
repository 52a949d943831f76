/*
 * Builds two plug-in classes that answer inside the process, one for the language and one for the
 * start-up time. The language plug-in reads the environment at each getDefaultLocale call and
 * turns the locale name into a tag. The start-up plug-in hands out one shared object whose clock
 * starts when StartupTime runs; the age of the process comes from procfs, with the time since that
 * start as both fallback and lower bound.
 */
#include "sdk/core/device/desktop_device_plugins.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>

#include <unistd.h>

#include "sdk/core/device/language_code_provider.h"

namespace bfn {

namespace {

// The first variable that is set and not empty wins: an empty LC_ALL is passed over for
// LC_MESSAGES, then LANG.
std::string ProcessLocaleName() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(name); value && *value) return value;
    }
    return {};
}

// Milliseconds since the process started, from the kernel's process start
// time and the time since boot; nothing when either cannot be read.
std::optional<std::int64_t> MillisecondsSinceProcessStart() {
    std::ifstream statFile("/proc/self/stat");
    std::string stat;
    std::getline(statFile, stat);
    // The command name in parentheses may hold blanks: count fields after it.
    const std::size_t close = stat.rfind(')');
    // A failed read leaves `stat` empty and ends here too.
    if (close == std::string::npos) return std::nullopt;
    std::istringstream fields(stat.substr(close + 1));
    std::string field;
    unsigned long long startTicks = 0;
    // Counting starts at 3 because the pid and the command name, fields 1 and 2, lie before the
    // cut. Field 22 is the start time in clock ticks since boot.
    for (int index = 3; fields >> field; ++index) {
        if (index == 22) {
            startTicks = std::strtoull(field.c_str(), nullptr, 10);
            break;
        }
    }
    std::ifstream uptimeFile("/proc/uptime");
    double uptimeSeconds = 0.0;
    const long ticksPerSecond = ::sysconf(_SC_CLK_TCK);
    if (!(uptimeFile >> uptimeSeconds) || startTicks == 0 || ticksPerSecond <= 0) return std::nullopt;
    // With 100 ticks per second, 5000 start ticks are 50 s after boot; at an uptime of 52.5 s the
    // result is 2500 ms.
    const double startSeconds = static_cast<double>(startTicks) / static_cast<double>(ticksPerSecond);
    const double elapsed = uptimeSeconds - startSeconds;
    return elapsed < 0 ? 0 : static_cast<std::int64_t>(elapsed * 1000.0);
}

}  // namespace

std::string LanguageTagFromLocaleName(std::string_view locale) {
    // When neither character occurs this is npos, and substr takes the whole name.
    const std::size_t end = locale.find_first_of(".@");
    std::string tag(locale.substr(0, end));
    if (tag.empty() || tag == "C" || tag == "POSIX") return LanguageCodeProvider::DefaultValue;
    for (char& c : tag)
        if (c == '_') c = '-';
    return tag;
}

engine::PluginClass DesktopDevicePlugins::LanguageCode() {
    engine::PluginClass type;
    type.Constructor([](const engine::PluginArgs&) {
        auto instance = std::make_shared<engine::PluginObject>(AndroidLanguageCodeProvider::PluginClassName);
        instance->Method("getDefaultLocale", [](const engine::PluginArgs&) -> engine::PluginValue {
            return LanguageTagFromLocaleName(ProcessLocaleName());
        });
        return instance;
    });
    return type;
}

engine::PluginClass DesktopDevicePlugins::StartupTime() {
    using Clock = std::chrono::steady_clock;
    // Made once, outside the getInstance lambda, so that repeated calls share one object and one
    // starting time.
    auto instance = std::make_shared<engine::PluginObject>("com.brightfen.StartupTime");
    const Clock::time_point made = Clock::now();
    const auto sinceMade = [made] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - made).count();
    };
    instance->Method("getElapsedTimeSinceInitMs", [sinceMade](const engine::PluginArgs&) -> engine::PluginValue {
        return static_cast<std::int64_t>(sinceMade());
    });
    instance->Method("getElapsedTimeSinceProcessStartMs", [sinceMade](const engine::PluginArgs&) -> engine::PluginValue {
        // Never less than the time since the plug-in was made, which came later.
        const std::int64_t sinceInit = sinceMade();
        const std::int64_t sinceStart = MillisecondsSinceProcessStart().value_or(sinceInit);
        return sinceStart < sinceInit ? sinceInit : sinceStart;
    });
    engine::PluginClass type;
    type.StaticMethod("getInstance", [instance](const engine::PluginArgs&) -> engine::PluginValue { return instance; });
    return type;
}

}  // namespace bfn
