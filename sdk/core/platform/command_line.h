#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace bfn {

// Launch arguments, read through the command-line plug-in.
struct CommandLine {
    static constexpr const char* PluginClassName = "com.brightfen.commandline.CommandLine";

    // The argument's value text, or none when it was not given. A failure of
    // the plug-in (missing class or method) throws engine::PluginError.
    static std::optional<std::string> Get(std::string_view argumentName);

    // The same, for readers that must never stop start-up: a build without
    // the plug-in has no launch arguments, and any other failure of the
    // plug-in is logged and read as no argument.
    static std::optional<std::string> Find(std::string_view argumentName);
};

}  // namespace bfn
