#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace lexiburst {

// The last lines of the engine log, kept for the in-game log console. Its
// sink may be called from any thread: it only copies the line into a
// bounded buffer under a lock; the console reads the buffer on the main
// thread, in its own frame, and draws from there.
struct InGameLog {
    static constexpr std::size_t Capacity = 200;

    struct Line {
        engine::LogLevel level = engine::LogLevel::Info;
        std::string text;
    };

    // Adds the sink to the engine log, once; a reset of the program takes it
    // away again with the lines.
    static void Install();
    static bool Installed();

    // Keeps one line, dropping the oldest beyond Capacity. Any thread.
    static void Record(engine::LogLevel level, const std::string& text);
    // How many lines were ever recorded: a reader that saw this count has
    // seen every line so far. Any thread.
    static std::uint64_t RecordedCount();
    // The kept lines, oldest first. Any thread.
    static std::vector<Line> Lines();
};

}  // namespace lexiburst
