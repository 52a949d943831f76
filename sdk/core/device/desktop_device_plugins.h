#pragma once

#include <string>
#include <string_view>

#include "engine/platform/platform_plugins.h"

namespace bfn {

// Desktop stand-ins for the publisher's device plug-ins that the engine's
// desktop set does not cover. The app registers them under their Java class
// names next to the engine's desktop plug-ins:
//   PlatformPlugins::RegisterClass(AndroidLanguageCodeProvider::PluginClassName, DesktopDevicePlugins::LanguageCode());
//   PlatformPlugins::RegisterClass(AndroidStartupTimeProvider::PluginClassName, DesktopDevicePlugins::StartupTime());
struct DesktopDevicePlugins {
    // Constructor, then "getDefaultLocale"() → string: the language tag of
    // the process locale (LC_ALL, else LC_MESSAGES, else LANG), "en-US" when
    // none is set or it is "C" or "POSIX".
    static engine::PluginClass LanguageCode();

    // Static "getInstance"() → object with "getElapsedTimeSinceInitMs"() and
    // "getElapsedTimeSinceProcessStartMs"() → long: milliseconds since this
    // plug-in was made, and since the process started.
    static engine::PluginClass StartupTime();
};

// "en_US.UTF-8" → "en-US", "de_DE@euro" → "de-DE", "fr" → "fr"; "en-US" for
// an empty, "C" or "POSIX" locale.
std::string LanguageTagFromLocaleName(std::string_view locale);

}  // namespace bfn
