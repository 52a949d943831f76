/*
 * Keeps event counts in memory and mirrors them into one binary file that stays open. names and
 * counts are parallel lists in file order, and indexes maps a name to its position in both.
 * Counting, reading and setting all load the file first, and the load is tried once per object;
 * after a failure lookups miss and writes are dropped. In-place writes rely on countsOffset, which
 * loading and full saves set.
 */
#include "sdk/analytics/pipeline/event_counter.h"

#include <exception>
#include <limits>
#include <string>

#include "engine/core/log.h"
#include "engine/storage/storage.h"

namespace bfn {

namespace {

constexpr std::uint8_t Version = 1;

// The file holds less than it claims, or claims what no file holds.
class DamagedCounterFile : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace

EventCounter::EventCounter(bool enabled_) : enabled(enabled_) {}

std::filesystem::path EventCounter::FilePath() { return engine::Storage::PersistentDataPath() / FileName; }

void EventCounter::DeleteFile() {
    // With the error code, a missing file or a failed removal does not throw.
    std::error_code ec;
    std::filesystem::remove(FilePath(), ec);
}

void EventCounter::IncrementCount(const std::string& eventName) {
    std::int32_t count = 0;
    // The lookup comes first because it loads the file, which settles both enabled and loadState
    // for the branch below. A disabled counter still raises names it already knows.
    if (TryGetEventCount(eventName, count)) {
        // A count at the top stays there rather than wrapping round.
        if (count < std::numeric_limits<std::int32_t>::max()) SetEventCount(eventName, count + 1);
    } else if (enabled && loadState == LoadState::Loaded) {
        SetEventCount(eventName, 1);
    }
}

bool EventCounter::TryGetEventCount(const std::string& eventName, std::int32_t& count) {
    LoadIfNeeded();
    count = 0;
    const auto it = indexes.find(eventName);
    if (it == indexes.end()) return false;
    count = counts[it->second];
    return true;
}

void EventCounter::SetEventCount(const std::string& eventName, std::int32_t count) {
    try {
        LoadIfNeeded();
        if (loadState != LoadState::Loaded) return;
        auto it = indexes.find(eventName);
        if (it == indexes.end()) {
            // The longer name block pushes the counts back in the file, so the full save has to
            // run before WriteCount can use countsOffset. The new name is saved with 0 and gets
            // its real count just below.
            names.push_back(eventName);
            counts.push_back(0);
            FullSave();
            it = indexes.emplace(eventName, names.size() - 1).first;
        }
        counts[it->second] = count;
        WriteCount(it->second);
    } catch (const std::exception& e) {
        engine::Log::Exception(e);
    }
}

void EventCounter::LoadIfNeeded() {
    if (loadState == LoadState::NotLoaded) Load();
}

void EventCounter::Load() {
    const std::filesystem::path path = FilePath();
    try {
        if (!std::filesystem::exists(path)) {
            file = std::make_unique<engine::BinaryFile>(path, engine::BinaryFileMode::Create);
            // A new file gets the constructor's flag and no names, then is read back below like an
            // existing one.
            FullSave();
        } else {
            file = std::make_unique<engine::BinaryFile>(path, engine::BinaryFileMode::Open);
        }
        file->Seek(0);
        file->ReadUInt8();  // the version; every file so far is version 1
        enabled = file->ReadBool();
        const std::int32_t n = file->ReadInt32();
        if (n < 0) throw DamagedCounterFile("a negative number of names");
        // Each name takes at least its one-byte length and its count four.
        if (static_cast<std::int64_t>(n) * 5 > file->Remaining())
            throw DamagedCounterFile("more names than the file holds");
        std::vector<std::string> loadedNames;
        // The check above bounds n by the file's size before memory is reserved: with 20 bytes
        // left, 4 names pass and 5 are refused.
        loadedNames.reserve(static_cast<std::size_t>(n));
        for (std::int32_t i = 0; i < n; ++i) loadedNames.push_back(file->ReadString());
        const std::int64_t offset = file->Position();
        // Checked again because names longer than their minimum may have used up the bytes the
        // first check counted on.
        if (static_cast<std::int64_t>(n) * 4 > file->Remaining()) throw DamagedCounterFile("counts are missing");
        std::vector<std::int32_t> loadedCounts;
        loadedCounts.reserve(static_cast<std::size_t>(n));
        for (std::int32_t i = 0; i < n; ++i) loadedCounts.push_back(file->ReadInt32());
        std::unordered_map<std::string, std::size_t> loadedIndexes;
        // If a name occurs twice, emplace keeps the first position, and the later copy is carried
        // along without being looked up.
        for (std::size_t i = 0; i < loadedNames.size(); ++i) loadedIndexes.emplace(loadedNames[i], i);
        // The members change only after every read has succeeded, so a damaged file leaves no
        // half-loaded counts behind.
        names = std::move(loadedNames);
        counts = std::move(loadedCounts);
        indexes = std::move(loadedIndexes);
        countsOffset = offset;
        loadState = LoadState::Loaded;
    } catch (const std::exception& e) {
        loadState = LoadState::FailedToLoad;
        const bool damaged = dynamic_cast<const DamagedCounterFile*>(&e) || dynamic_cast<const engine::BinaryFileError*>(&e);
        // Must be read before the reset below. Only a file that was opened and then proved damaged
        // is moved aside; one that could not be opened stays where it is.
        const bool opened = file && file->IsOpen();
        file.reset();
        std::string line = std::string("[EventCounter] Event counts are unavailable for this run: ") + e.what();
        if (damaged && opened) {
            // Kept byte for byte, as every damaged save is, and the next
            // launch starts a new file.
            try {
                line += "; the file was kept aside as " + engine::Storage::MoveAside(path, ".corrupt").string();
            } catch (const std::exception& moveError) {
                line += std::string("; the file could not be kept aside: ") + moveError.what();
            }
        }
        engine::Log::Error(line);
    }
}

// Writes over the file from the start without truncating it; names are only ever added, so the
// content does not shrink.
void EventCounter::FullSave() {
    file->Seek(0);
    file->WriteUInt8(Version);
    file->WriteBool(enabled);
    file->WriteInt32(static_cast<std::int32_t>(names.size()));
    for (const auto& name : names) file->WriteString(name);
    countsOffset = file->Position();
    for (const auto count : counts) file->WriteInt32(count);
}

void EventCounter::WriteCount(std::size_t position) {
    // Counts are four bytes each: with countsOffset 30, position 2 is written at 38.
    file->Seek(countsOffset + 4 * static_cast<std::int64_t>(position));
    file->WriteInt32(counts[position]);
}

}  // namespace bfn
