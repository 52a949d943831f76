/*
 * Writes how far start-up has come at a labelled moment. Init sets the starting time and frame,
 * which Log later measures against.
 */
#include "debug/startup/start_up_debugger.h"

#include <charconv>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace lexiburst {

namespace {

// The shortest text that reads back as the same double.
std::string ShortestText(double value) {
    // The longest shortest-form double takes 24 characters, so 32 are enough. No terminator is
    // written, hence the string's explicit end.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace

void StartUpDebugger::Init() {
    _stopwatchStart = std::chrono::steady_clock::now();
    _startFrame = engine::Time::frameCount;
}

std::int64_t StartUpDebugger::ElapsedTicks() {
    if (!_stopwatchStart) return 0;
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - *_stopwatchStart)
        .count();
}

void StartUpDebugger::Log(const std::string& label) {
    // One clock reading serves both figures, so they agree: 1500000000 ticks print as 1.5 seconds.
    const std::int64_t ticks = ElapsedTicks();
    const double seconds = static_cast<double>(ticks) / 1e9;
    engine::Log::Info("[STARTUP] " + label + " at " + ShortestText(seconds) + " seconds, or " + std::to_string(ticks) +
                      " ticks. It took place over " + std::to_string(engine::Time::frameCount - _startFrame) +
                      " frames");
}

}  // namespace lexiburst
