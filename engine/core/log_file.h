#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/core/log.h"

namespace engine {

// The full log of a run, every channel, in a file of the data folder. The
// file is kept under maxBytes: when a line would take it over, it becomes
// the one previous file ("<name>.1", replacing the one before) and a new
// file starts. A new run starts a new file the same way, so the last run's
// log stays readable beside it.
struct LogFile {
    static constexpr std::uintmax_t kDefaultMaxBytes = 4 * 1024 * 1024;

    // Adds the file sink; empty on success, else why the file cannot be
    // written (the run goes on without it).
    static std::string Open(const std::filesystem::path& file, std::uintmax_t maxBytes, Log::SinkToken& token);
    static std::filesystem::path PreviousOf(const std::filesystem::path& file);
};

}  // namespace engine
