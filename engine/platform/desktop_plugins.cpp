#include "engine/platform/desktop_plugins.h"

#include "engine/platform/command_line_arguments.h"
#include "engine/platform/system_memory.h"

namespace engine {

namespace {

const std::string& TextArgument(const PluginArgs& args, std::string_view method) {
    if (args.size() != 1 || !std::holds_alternative<std::string>(args[0]))
        throw PluginError(std::string(method) + " takes one string argument");
    return std::get<std::string>(args[0]);
}

}  // namespace

PluginClass DesktopPlugins::CommandLine(std::vector<std::string> args) {
    PluginClass type;
    type.StaticMethod("get", [args = std::move(args)](const PluginArgs& call) -> PluginValue {
        const auto value = FindCommandLineArgument(args, TextArgument(call, "get"));
        if (!value) return std::monostate{};
        return *value;
    });
    return type;
}

PluginClass DesktopPlugins::Memory(std::filesystem::path meminfo) {
    PluginClass type;
    type.StaticMethod("getMemoryInfo", [meminfo = std::move(meminfo)](const PluginArgs&) -> PluginValue {
        const auto figures = ReadSystemMemory(meminfo);
        if (!figures) throw PluginError("cannot read the kernel's memory figures from " + meminfo.string());
        auto info = std::make_shared<PluginObject>("android.app.ActivityManager$MemoryInfo");
        info->Field("totalMem", PluginValue(figures->totalBytes))
            .Field("availMem", PluginValue(figures->availableBytes))
            .Field("lowMemory", PluginValue(figures->isLow));
        return info;
    });
    return type;
}

PluginClass DesktopPlugins::NativeLogLevel() {
    PluginClass type;
    type.StaticMethod("setLogLevel", [](const PluginArgs& call) -> PluginValue {
        if (call.size() != 1 || !std::holds_alternative<std::int32_t>(call[0]))
            throw PluginError("setLogLevel takes one int argument");
        return std::monostate{};
    });
    return type;
}

}  // namespace engine
