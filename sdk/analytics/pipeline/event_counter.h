#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/storage/binary_file.h"

namespace bfn {

// Lifetime counts of events by name.
class IEventCounter {
public:
    virtual ~IEventCounter() = default;
    virtual void IncrementCount(const std::string& eventName) = 0;
    // The count and true when the name is known; 0 and false otherwise.
    virtual bool TryGetEventCount(const std::string& eventName, std::int32_t& count) = 0;
    // Stores a count, adding the name when needed.
    virtual void SetEventCount(const std::string& eventName, std::int32_t count) = 0;
};

enum class LoadState { NotLoaded = 0, Loaded = 1, FailedToLoad = 2 };

// The counts of every event of the installation, in the file
// "bfn_analytics_event_counts" of the persistent data folder, kept open for
// the run: a version byte (1), the enabled flag, the number of names, the
// names (length-prefixed UTF-8) and then one 32-bit count per name. A count
// is written in place; a new name rewrites the file, since the counts move.
//
// Loaded on first use. A file that does not hold what it says is kept aside
// as "bfn_analytics_event_counts.corrupt" (".corrupt.1", ... when taken), and
// the counts stay unavailable for the rest of the run: nothing is counted or
// written, and no milestone fires; the next launch starts a new file.
// Main thread only.
class EventCounter final : public IEventCounter {
public:
    static constexpr const char* FileName = "bfn_analytics_event_counts";

    // `enabled`: whether counting may add names; a file's own flag replaces it.
    explicit EventCounter(bool enabled);

    void IncrementCount(const std::string& eventName) override;
    bool TryGetEventCount(const std::string& eventName, std::int32_t& count) override;
    void SetEventCount(const std::string& eventName, std::int32_t count) override;

    LoadState GetLoadState() const { return loadState; }
    bool Enabled() const { return enabled; }

    static std::filesystem::path FilePath();
    // Deletes the counter file when it exists.
    static void DeleteFile();

private:
    void LoadIfNeeded();
    void Load();
    void FullSave();
    void WriteCount(std::size_t position);

    std::unordered_map<std::string, std::size_t> indexes;
    std::vector<std::string> names;
    std::vector<std::int32_t> counts;
    std::unique_ptr<engine::BinaryFile> file;
    std::int64_t countsOffset = 0;
    LoadState loadState = LoadState::NotLoaded;
    bool enabled;
};

}  // namespace bfn
