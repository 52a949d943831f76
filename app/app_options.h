#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace lexiburst::app {

// What the command line asks of this run.
struct AppOptions {
    bool headless = false;
    bool noAudio = false;             // no sound device is opened
    bool playerBot = false;           // the player bot plays the levels
    std::optional<long long> frames;  // stop after this many frames
    std::string dataDir;              // empty: the usual persistent folder
    std::string scriptFile;           // scripted input, one frame per line
    std::string screenshotFile;       // a PNG of the last frame drawn goes here
    std::optional<std::int32_t> seed; // replaces the stored seed of the random generators
    engine::LogLevel consoleLogLevel = engine::LogLevel::Warning;
    int windowWidth = 540;
    int windowHeight = 960;
    std::string liveOpsServer;        // the live-ops client reads it from the launch arguments
    std::string launchLink;           // "scheme://...", as a platform hands a link to the app
    std::string error;                // set when the command line is not understood
    bool showHelp = false;
};

// Options the platform plug-ins read for themselves from the command line;
// they are accepted and left to them.
struct PassThroughOption {
    const char* name;
    const char* value;  // shown in the help
    const char* help;
    // What the plug-in would accept: an option it would ignore is an error
    // here, like any other, rather than a silent no-op.
    bool (*accepts)(const std::string& value);
    const char* expected;  // "--name needs <expected>, not ..."
    // A flag that may stand alone: a bare "--name" has the empty value, and
    // takes the next argument as its value only when that is no option
    // ("--..."), as the plug-ins read the command line.
    bool standsAlone;
};
const std::vector<PassThroughOption>& PassThroughOptions();

AppOptions ParseAppOptions(const std::vector<std::string>& args);

// "WxH", each from 1 to 8192 pixels; false, changing nothing, otherwise.
bool ParseWindowSize(const std::string& text, int& width, int& height);
std::string AppUsage();

}  // namespace lexiburst::app
