#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/storage/storage.h"
#include "engine/tasks/async_lock.h"
#include "engine/tasks/task.h"
#include "foundation/persistence/data_service.h"
#include "foundation/persistence/file_write_order.h"

namespace lexiburst {

// One JSON file under the persistent data folder: `_dirName` below that
// folder (empty: the folder itself) and `_fileName` inside it, unchanged.
//
// Every write, synchronous or not, goes to a temporary sibling that is then
// renamed over the file, so a crash mid-write leaves the previous file. Writes
// are ordered by when their text was taken (see WriteTicket): an asynchronous
// write never lands over a newer one. No operation throws to its caller;
// failures are logged.
class PersistentJsonDataService : public IDataService {
public:
    // Fixes the target and the order of one write at the moment its snapshot
    // is taken.
    struct WriteTicket {
        std::shared_ptr<FileWriteOrder> order;
        std::filesystem::path path;
        std::uint64_t number = 0;
    };

    // Creates the storage folder when it does not exist.
    PersistentJsonDataService(std::string dirName, std::string fileName);

    // Saves are never larger than this; a bigger file is not one of ours
    // and would stall the frame for seconds while it is parsed.
    static constexpr std::uintmax_t MaxFileBytes = engine::Storage::MaxSaveBytes;

    // The file's text; empty, with an error in the log, when it cannot be
    // used (not a regular file, over MaxFileBytes, unreadable).
    std::string LoadData() override;
    // The same, but throws std::runtime_error with the reason when the
    // file is there and cannot be used.
    std::string LoadDataOrThrow();
    // The same, read on a worker thread; takes no lock.
    engine::Task<std::string> LoadDataAsync();
    void SaveData(const std::string& jsonData) override;
    // Under the lock shared by every instance; the ticket is taken now.
    engine::Task<> SaveDataAsync(std::string jsonData) override;
    // Under the shared lock, as the write of a snapshot taken earlier.
    engine::Task<> SaveDataAsync(std::string jsonData, WriteTicket ticket);
    WriteTicket TakeWriteTicket();

    void SetFileName(std::string fileName) override;
    std::string GetFileName() const override { return _fileName; }
    // Deletes the file when it exists.
    void Clear() override;

    bool FileExists() const;
    // Moves the file (or a folder in its place) aside as "<file>.corrupt",
    // or ".corrupt.1", ".corrupt.2", ... when that name is taken, so an
    // earlier copy is never replaced; returns where it went. Throws
    // std::runtime_error when it cannot.
    std::filesystem::path KeepAsCorrupt();

    std::filesystem::path StoragePath() const;
    std::filesystem::path FilePath() const;

    // The one-slot lock of every asynchronous write of this file layer.
    static engine::AsyncLock& FileSemaphore();

private:
    void CheckAndCreateDir();

    std::string _dirName;
    std::string _fileName;
    std::shared_ptr<FileWriteOrder> _order;
};

}  // namespace lexiburst
