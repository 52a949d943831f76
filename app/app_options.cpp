/*
 * Turns the command line into an AppOptions and builds the help text. ParseAppOptions walks the
 * arguments once, trying the plain flags first, then the options with a value through TakeValue,
 * then the pass-through table, and last a launch link. The first argument it cannot accept ends
 * the walk with error set, and the fields then hold only what was read before it. The pass-through
 * table feeds both the parser and AppUsage, so an entry added there is accepted and listed in the
 * help at once.
 */
#include "app/app_options.h"

#include <cctype>
#include <charconv>

#include "engine/net/uri.h"
#include "engine/text/utf8.h"
#include "sdk/core/logging/log_level.h"

namespace lexiburst::app {

namespace {

// "--name value" or "--name=value"; false when the option is not `name`.
// `missing` is set when it is, but no value follows.
bool TakeValue(const std::vector<std::string>& args, std::size_t& i, const std::string& name, std::string& out,
               bool& missing) {
    const std::string& arg = args[i];
    if (arg == name) {
        // In the two-argument form i moves on to the value, so the caller's loop does not read it
        // again as an option. The value is taken as it stands, even with a leading dash, which
        // lets "--seed -5" work. With nothing after the name, out keeps what it held.
        missing = i + 1 >= args.size();
        if (!missing) out = args[++i];
        return true;
    }
    // The "=" is part of the match, so "--adoverlay_position=x" is not mistaken for "--adoverlay".
    // "--name=" counts as a match with an empty value and leaves missing false, so callers that
    // need text must test for empty as well.
    if (arg.rfind(name + "=", 0) == 0) {
        out = arg.substr(name.size() + 1);
        return true;
    }
    return false;
}

template <typename Number>
bool WholeNumber(const std::string& text, Number& value) {
    // from_chars takes no leading space or plus sign and reports a number too large for the type
    // as an error. Comparing end with the end of the text rejects trailing characters: "12px"
    // stops after "12" and fails, as does empty text.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

// The names match in lower case only; any other text, empty included, gives nullopt, which the
// caller turns into an error.
std::optional<engine::LogLevel> ParseLogLevel(const std::string& text) {
    if (text == "info") return engine::LogLevel::Info;
    if (text == "warning") return engine::LogLevel::Warning;
    if (text == "error") return engine::LogLevel::Error;
    return std::nullopt;
}

bool IsLaunchLink(const std::string& arg) {
    const std::size_t scheme = arg.find("://");
    if (scheme == std::string::npos || scheme == 0) return false;
    for (std::size_t i = 0; i < scheme; ++i) {
        const char c = arg[i];
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool other = (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
        if (!letter && !(i > 0 && other)) return false;
    }
    return true;
}

std::string Shown(const std::string& arg) { return "\"" + engine::EscapeForLog(arg) + "\""; }

// An absolute http or https address with a host.
bool IsServerUrl(const std::string& text) {
    const std::optional<engine::Uri> uri = engine::Uri::TryParse(text);
    if (!uri || !uri->IsAbsolute() || uri->Host().empty()) return false;
    std::string scheme = uri->Scheme();
    for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return scheme == "http" || scheme == "https";
}

}  // namespace

// "WxH", each from 1 to 8192 pixels.
bool ParseWindowSize(const std::string& text, int& width, int& height) {
    // The first "x" splits the text: "540x960" gives 540 and 960, while "540x960x2" leaves "960x2"
    // for the height, which WholeNumber rejects. A capital "X" does not separate.
    const std::size_t x = text.find('x');
    if (x == std::string::npos) return false;
    int w = 0, h = 0;
    if (!WholeNumber(text.substr(0, x), w) || !WholeNumber(text.substr(x + 1), h)) return false;
    if (w < 1 || h < 1 || w > 8192 || h > 8192) return false;
    width = w;
    height = h;
    return true;
}

const std::vector<PassThroughOption>& PassThroughOptions() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    // The order here is the order in the help.
    static const std::vector<PassThroughOption> options = {
        {"--bfnloglevel", "LEVEL", "the service library's own log level: Error, Warning,\n"
                                   "                          Info or Verbose (any case), or a level number",
         [](const std::string& value) { return bfn::ParseLogLevel(value).has_value(); },
         "Error, Warning, Info, Verbose or a level number", false},
        {"--adlogs", "VALUE", "any non-empty value switches the ad networks' verbose\n"
                              "                          logging on, kept for later runs",
         [](const std::string&) { return true; }, "a value", false},
        {"--adoverlay", "[VALUE]", "a floating button over every scene opens the ads debug\n"
                                   "                          screen (in debug mode); drag it out of the way",
         [](const std::string&) { return true; }, "a value", true},
        {"--adoverlay_position", "POSITION", "centerright starts that button at the middle of the\n"
                                             "                          right edge; any other value, of the left",
         [](const std::string&) { return true; }, "a value", false},
        {"--qmvurl", "URL", "send the ad auction to URL; honoured only in a debug\n"
                            "                          build, so a tester may point it at a test server",
         IsServerUrl, "an http or https address", false},
    };
    return options;
}

AppOptions ParseAppOptions(const std::vector<std::string>& args) {
    AppOptions options;
    // Returns a copy of the options as read so far, with the error added.
    const auto fail = [&options](std::string error) {
        options.error = std::move(error);
        return options;
    };
    // args[0] is the program's own name. A repeated option overwrites its earlier value.
    for (std::size_t i = 1; i < args.size(); ++i) {
        // Bound before TakeValue can move i, so it still names the option once the value has been
        // consumed.
        const std::string& arg = args[i];
        std::string value;
        bool missing = false;
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--no-audio") {
            options.noAudio = true;
        } else if (arg == "--bot") {
            options.playerBot = true;
        } else if (arg == "--help" || arg == "-h") {
            // Parsing goes on after a help request, so a later bad argument still sets error
            // alongside showHelp.
            options.showHelp = true;
        } else if (TakeValue(args, i, "--frames", value, missing)) {
            // Zero is accepted, a negative count is not.
            long long frames = 0;
            if (missing || !WholeNumber(value, frames) || frames < 0)
                return fail("--frames needs a whole number of frames, not " + Shown(value));
            options.frames = frames;
        } else if (TakeValue(args, i, "--data-dir", value, missing)) {
            // One test covers both a missing value and "--data-dir=", since value starts empty for
            // each argument.
            if (value.empty()) return fail("--data-dir needs a folder");
            options.dataDir = value;
        } else if (TakeValue(args, i, "--script", value, missing)) {
            if (value.empty()) return fail("--script needs a file");
            options.scriptFile = value;
        } else if (TakeValue(args, i, "--seed", value, missing)) {
            // The 32-bit type sets the range: 2147483648 is refused rather than wrapped.
            std::int32_t seed = 0;
            if (missing || !WholeNumber(value, seed)) return fail("--seed needs a whole number, not " + Shown(value));
            options.seed = seed;
        } else if (TakeValue(args, i, "--screenshot", value, missing)) {
            if (value.empty()) return fail("--screenshot needs a file");
            options.screenshotFile = value;
        } else if (TakeValue(args, i, "--log-level", value, missing)) {
            // A missing value needs no test of its own: it arrives as empty text, which is no
            // level.
            const auto level = ParseLogLevel(value);
            if (!level) return fail("--log-level needs info, warning or error, not " + Shown(value));
            options.consoleLogLevel = *level;
        } else if (TakeValue(args, i, "--liveops-server", value, missing)) {
            if (missing || !IsServerUrl(value))
                return fail("--liveops-server needs an http or https address, not " + Shown(value));
            options.liveOpsServer = value;
        } else if (TakeValue(args, i, "--window-size", value, missing)) {
            // Writing straight into the options is fine because the size is stored only when both
            // numbers pass.
            if (!ParseWindowSize(value, options.windowWidth, options.windowHeight))
                return fail("--window-size needs WIDTHxHEIGHT in pixels (1 to 8192), not " + Shown(value));
        } else if (arg.rfind("-", 0) == 0) {
            bool passThrough = false;
            for (const PassThroughOption& option : PassThroughOptions()) {
                // A bare "--adoverlay" before "--bot" has an empty value and leaves "--bot" to be
                // parsed, but before "1" it consumes the "1". A launch link or "-h" right after it
                // is consumed as well, as neither starts with "--". The "--adoverlay=1" form goes
                // through TakeValue below.
                if (option.standsAlone && arg == option.name) {
                    if (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) value = args[++i];
                } else if (!TakeValue(args, i, option.name, value, missing)) {
                    continue;
                } else if (missing) {
                    return fail(std::string(option.name) + " needs a value");
                }
                if (!option.accepts(value))
                    return fail(std::string(option.name) + " needs " + option.expected + ", not " + Shown(value));
                // The value is only checked, not stored: the plug-ins read it for themselves.
                passThrough = true;
                break;
            }
            if (!passThrough) return fail("unknown option " + Shown(arg) + " (see --help)");
        } else if (IsLaunchLink(arg) && options.launchLink.empty()) {
            // Only the first link is kept; a second one falls through to the error below.
            options.launchLink = arg;
        } else {
            return fail("unexpected argument " + Shown(arg) + " (see --help)");
        }
    }
    return options;
}

std::string AppUsage() {
    std::string usage =
        "usage: lexiburst [OPTION]... [LINK]\n"
        "  --headless              run without a window\n"
        "  --no-audio              open no sound device: the game plays silent\n"
        "  --frames N              stop after N frames\n"
        "  --bot                   the player bot plays each level it opens: it traces the\n"
        "                          word that serves the missions most, then scores most\n"
        "  --data-dir DIR          keep saved progress, settings and the log in DIR\n"
        "  --script FILE           deliver scripted input, frame by frame (see README)\n"
        "  --screenshot FILE       draw every frame (in the window, else off-screen) and\n"
        "                          write the last one to FILE as a PNG\n"
        "  --seed N                seed the random generators with N instead of the stored\n"
        "                          seed, so the same board comes up every run\n"
        "  --window-size WxH       the window's size in pixels (default 540x960), or the\n"
        "                          off-screen picture's; the board is fitted to it\n"
        "  --log-level LEVEL       what the console shows: info, warning (default) or\n"
        "                          error; the full log is in DIR/lexiburst.log\n"
        "  --liveops-server URL    send the live-ops requests to URL for this run\n"
        "  --help                  show this help\n"
        "  LINK                    a launch link, \"scheme://...\", as a platform hands one\n"
        "Passed on to the platform plug-ins:\n";
    for (const PassThroughOption& option : PassThroughOptions()) {
        // Help starts at column 26. "  --adlogs VALUE" is 16 long and gets padded; "
        // --adoverlay_position POSITION" is 31 long, so its help moves to a new line. At exactly
        // 26 it also moves, as no space would be left between the two.
        std::string left = std::string("  ") + option.name + " " + option.value;
        // A long name puts its help on the next line, where the others start.
        if (left.size() < 26)
            left.resize(26, ' ');
        else
            left += "\n" + std::string(26, ' ');
        usage += left + option.help + "\n";
    }
    return usage;
}

}  // namespace lexiburst::app
