#include "app/app_options.h"

#include <cctype>
#include <charconv>

namespace lexiburst::app {

namespace {

// "--name value" or "--name=value".
bool TakeValue(const std::vector<std::string>& args, std::size_t& i, const std::string& name, std::string& out) {
    const std::string& arg = args[i];
    if (arg == name) {
        if (i + 1 >= args.size()) return false;
        out = args[++i];
        return true;
    }
    if (arg.rfind(name + "=", 0) == 0) {
        out = arg.substr(name.size() + 1);
        return true;
    }
    return false;
}

}  // namespace

bool LooksLikeLink(const std::string& arg) {
    const std::size_t end = arg.find("://");
    if (end == std::string::npos || end == 0 || !std::isalpha(static_cast<unsigned char>(arg[0]))) return false;
    for (std::size_t i = 1; i < end; ++i) {
        const auto c = static_cast<unsigned char>(arg[i]);
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return false;
    }
    return true;
}

AppOptions ParseAppOptions(const std::vector<std::string>& args) {
    AppOptions options;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        std::string value;
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            options.showHelp = true;
        } else if (arg == "--frames" || arg.rfind("--frames=", 0) == 0) {
            long long frames = 0;
            const bool taken = TakeValue(args, i, "--frames", value);
            const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), frames);
            if (!taken || ec != std::errc() || end != value.data() + value.size() || frames < 0) {
                options.error = "--frames needs a whole number of frames, not \"" + value + "\"";
                return options;
            }
            options.frames = frames;
        } else if (arg == "--data-dir" || arg.rfind("--data-dir=", 0) == 0) {
            if (!TakeValue(args, i, "--data-dir", value) || value.empty()) {
                options.error = "--data-dir needs a folder";
                return options;
            }
            options.dataDir = value;
        } else if (arg == "--script" || arg.rfind("--script=", 0) == 0) {
            if (!TakeValue(args, i, "--script", value) || value.empty()) {
                options.error = "--script needs a file";
                return options;
            }
            options.scriptFile = value;
        } else if (arg == "--seed" || arg.rfind("--seed=", 0) == 0) {
            std::int32_t seed = 0;
            const bool taken = TakeValue(args, i, "--seed", value);
            const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), seed);
            if (!taken || ec != std::errc() || end != value.data() + value.size()) {
                options.error = "--seed needs a whole number, not \"" + value + "\"";
                return options;
            }
            options.seed = seed;
        } else if (arg == "--screenshot" || arg.rfind("--screenshot=", 0) == 0) {
            if (!TakeValue(args, i, "--screenshot", value) || value.empty()) {
                options.error = "--screenshot needs a file";
                return options;
            }
            options.screenshotFile = value;
        } else if (options.launchLink.empty() && LooksLikeLink(arg)) {
            options.launchLink = arg;
        }
        // Anything else belongs to the platform plug-ins (the SDK reads its own
        // launch arguments through the command-line plug-in).
    }
    return options;
}

const char* AppUsage() {
    return "usage: lexiburst [--headless] [--frames N] [--data-dir DIR] [--script FILE] [--screenshot FILE]\n"
           "                 [--seed N] [LINK]\n"
           "  --headless         run without a window\n"
           "  --frames N         stop after N frames\n"
           "  --data-dir DIR     keep saved progress and settings in DIR\n"
           "  --script FILE      deliver scripted touches, frame by frame\n"
           "  --screenshot FILE  draw every frame (in the window, else off-screen) and\n"
           "                     write the last one to FILE as a PNG\n"
           "  --seed N           seed the random generators with N instead of the stored\n"
           "                     seed, so the same board comes up every run\n"
           "  LINK               open the game with this link (scheme://...), as a link\n"
           "                     that launches the app\n";
}

}  // namespace lexiburst::app
