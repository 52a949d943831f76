#include "app/desktop_plugins.h"

#include "engine/platform/desktop_plugins.h"
#include "engine/platform/platform_plugins.h"

void RegisterDesktopPlugins(const std::vector<std::string>& args) {
    engine::PlatformPlugins::RegisterClass("com.brightfen.commandline.CommandLine", engine::DesktopPlugins::CommandLine(args));
    engine::PlatformPlugins::RegisterClass("com.brightfen.logging.BFNLog", engine::DesktopPlugins::NativeLogLevel());
    engine::PlatformPlugins::RegisterClass("com.brightfen.MemoryPlugin", engine::DesktopPlugins::Memory());
}
