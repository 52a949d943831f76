#pragma once

#include <filesystem>
#include <string>

namespace lexiburst::app {

// One copy of the game per data folder: an advisory lock on
// "lexiburst.lock" in the folder, held for as long as this object lives.
// The system drops it when the process ends however it ends, so a lock
// left behind by a crashed copy never blocks the next one.
class DataFolderLock {
public:
    enum class Outcome {
        Held,        // this process holds the folder
        InUse,       // another running process holds it
        Unlockable,  // no lock file can be opened (a read-only folder with none in it)
    };

    DataFolderLock() = default;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

    static constexpr const char* FileName = "lexiburst.lock";

    // Tries once and never waits. `reason` says why on InUse and Unlockable.
    Outcome Acquire(const std::filesystem::path& folder, std::string& reason);
    bool held() const { return _fd >= 0; }

private:
    int _fd = -1;
};

}  // namespace lexiburst::app
