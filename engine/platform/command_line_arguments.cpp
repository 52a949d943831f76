/*
 * Scans the arguments from first to last, overwriting the result at each match.
 */
#include "engine/platform/command_line_arguments.h"

namespace engine {

std::optional<std::string> FindCommandLineArgument(const std::vector<std::string>& args, std::string_view name) {
    std::optional<std::string> found;
    if (name.empty()) return found;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--") break;
        if (!arg.starts_with("--")) continue;
        const std::string_view option = arg.substr(2);
        if (option == name) {
            // Only a double dash rules out a value, so "--offset" followed by "-5" yields "-5".
            const bool hasValue = i + 1 < args.size() && !std::string_view(args[i + 1]).starts_with("--");
            found = hasValue ? args[i + 1] : std::string();
            if (hasValue) ++i;
        } else if (option.size() > name.size() && option.starts_with(name) && option[name.size()] == '=') {
            // "--level=3" yields "3" and "--level=" the empty value; "--levels=3" doesn't match
            // "level", because the character after the name must be the equals sign.
            found = std::string(option.substr(name.size() + 1));
        }
    }
    return found;
}

}  // namespace engine
