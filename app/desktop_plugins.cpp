#include "app/desktop_plugins.h"

#include "engine/platform/desktop_plugins.h"
#include "engine/platform/platform_plugins.h"
#include "sdk/core/device/desktop_device_plugins.h"
#include "sdk/core/device/language_code_provider.h"
#include "sdk/core/device/startup_time_provider.h"

void RegisterDesktopPlugins(const std::vector<std::string>& args) {
    engine::PlatformPlugins::RegisterClass("com.brightfen.commandline.CommandLine", engine::DesktopPlugins::CommandLine(args));
    engine::PlatformPlugins::RegisterClass("com.brightfen.logging.BFNLog", engine::DesktopPlugins::NativeLogLevel());
    engine::PlatformPlugins::RegisterClass("com.brightfen.MemoryPlugin", engine::DesktopPlugins::Memory());
    engine::PlatformPlugins::RegisterClass(bfn::AndroidLanguageCodeProvider::PluginClassName,
                                           bfn::DesktopDevicePlugins::LanguageCode());
    engine::PlatformPlugins::RegisterClass(bfn::AndroidStartupTimeProvider::PluginClassName,
                                           bfn::DesktopDevicePlugins::StartupTime());
}
