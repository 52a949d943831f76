#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lexiburst::app {

// What the command line asks of this run.
struct AppOptions {
    bool headless = false;
    std::optional<long long> frames;  // stop after this many frames
    std::string dataDir;              // empty: the usual persistent folder
    std::string scriptFile;           // scripted input, one frame per line
    std::string screenshotFile;       // a PNG of the last frame drawn goes here
    std::optional<std::int32_t> seed; // replaces the stored seed of the random generators
    std::string launchLink;           // "scheme://…": the link the app is opened with
    std::string error;                // set when the command line is not understood
    bool showHelp = false;
};

AppOptions ParseAppOptions(const std::vector<std::string>& args);
// A scheme ("letter, then letters, digits, '+', '-' or '.'") followed by "://".
bool LooksLikeLink(const std::string& arg);
const char* AppUsage();

}  // namespace lexiburst::app
