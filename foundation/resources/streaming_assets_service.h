#pragma once

#include <string>

#include "engine/tasks/task.h"

namespace lexiburst {

// Copies packaged resources into the persistent data folder, for readers
// that need a real file (the dictionaries' word lists).
struct StreamingAssetsService {
    // Copies the resource `resourcePath` (looked up without extension) to
    // `persistentDataDir`/`persistentDataFileName` under the persistent data
    // folder, on every call. The bytes go to a temporary sibling that is then
    // renamed over the target, so an existing target is replaced only once
    // the new bytes are fully written. The task faults with
    // FileNotFoundException ("Resources/<path> not found") for a missing
    // resource, std::invalid_argument for a folder or file name that would
    // leave the persistent folder, and the write's error otherwise.
    static engine::Task<> CopyFromResourcesToPersistentData(std::string resourcePath, std::string persistentDataDir,
                                                            std::string persistentDataFileName);
};

}  // namespace lexiburst
