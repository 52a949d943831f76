#pragma once

#include <filesystem>
#include <string>

#include "engine/tasks/task.h"

namespace lexiburst {

// Copies packaged resources into the persistent data folder, for readers
// that need a real file (the dictionaries' word lists).
struct StreamingAssetsService {
    // Makes sure `persistentDataDir`/`persistentDataFileName` under the
    // persistent data folder holds the resource `resourcePath` (looked up
    // without extension) and gives the file to read. A copy that already
    // matches the packaged file (size and SHA-256) is left alone; otherwise
    // the bytes go to a temporary sibling that is then renamed over the
    // target, so an existing target is replaced only once the new bytes are
    // fully written. When the copy cannot be written (a full disk, a
    // read-only folder) the task gives the packaged file itself, with a
    // warning in the log: the reader never goes without its words.
    //
    // The task faults with FileNotFoundException ("Resources/<path> not
    // found") for a missing resource, std::invalid_argument for a folder or
    // file name that would leave the persistent folder, and
    // std::runtime_error when the packaged file cannot be read.
    static engine::Task<std::filesystem::path> CopyFromResourcesToPersistentData(std::string resourcePath,
                                                                                 std::string persistentDataDir,
                                                                                 std::string persistentDataFileName);
};

}  // namespace lexiburst
