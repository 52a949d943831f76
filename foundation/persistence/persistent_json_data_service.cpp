/*
 * Reads and writes one JSON text file, on the calling thread or on a worker. Each save, delete or
 * move aside first takes a ticket with the order object, the path and a number, then goes through
 * that order object, which places it among the others by its number. Asynchronous saves also queue
 * on one lock for the whole process; synchronous ones do not. Reads take neither ticket nor lock.
 */
#include "foundation/persistence/persistent_json_data_service.h"

#include <optional>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "engine/core/log.h"
#include "engine/storage/storage.h"
#include "engine/tasks/run_on_worker.h"

namespace lexiburst {

namespace fs = std::filesystem;

namespace {

struct ReadOutcome {
    std::string text;
    std::string error;  // empty when the read worked or there was no file
};

// A missing file and an empty one both give empty text with no error, so callers cannot tell them
// apart. A failure comes back as a value, which lets the same function serve the worker and the
// calling thread.
ReadOutcome ReadWholeFile(const fs::path& path) {
    std::optional<std::string> text;
    try {
        text = engine::Storage::ReadRegularFile(path, PersistentJsonDataService::MaxFileBytes);
    } catch (const std::exception& e) {
        return {{}, e.what()};
    }
    if (!text) return {};
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // A file holding the three mark bytes and then {} comes back as just {}, so the parser sees
    // JSON from the first character.
    if (text->starts_with(kByteOrderMark)) text->erase(0, kByteOrderMark.size());
    return {std::move(*text), {}};
}

std::string Describe(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

// Every save writes the whole model, so the next one repairs what a failed
// one missed; until one lands, further failures of the file stay quiet.
constexpr const char* SaveRetryNote = " (the next save tries again; until one works, failures are not logged)";

// Static, so that nothing of the service is touched once the write has left
// the caller: the service may be gone when it lands.
engine::Task<> WriteAsync(std::string text, PersistentJsonDataService::WriteTicket ticket) {
    // Held until the coroutine ends, so the lock covers the worker's write and asynchronous writes
    // run one at a time.
    auto releaser = co_await PersistentJsonDataService::FileSemaphore().LockAsync();
    // Named before the await: g++ 12 mangles the captures of a lambda
    // temporary that sits inside a co_await expression.
    auto write = [text = std::move(text), ticket]() -> std::string {
        try {
            ticket.order->WriteIfNewest(ticket.path, text, ticket.number);
            return {};
        } catch (...) {
            return Describe(std::current_exception());
        }
    };
    // The lambda carries its own copy of the ticket; the coroutine keeps another, which the
    // failure check below still needs.
    const std::string error = co_await engine::RunOnWorker(std::move(write));
    if (!error.empty() && ticket.order->NoteFailure())
        engine::Log::Error("[PersistentJsonDataService][SaveDataAsync] -> " + error + SaveRetryNote);
}

}  // namespace

// Members are initialised in declaration order, so both names are set before FilePath() reads them
// for _order. Moving _order above them in the class would break this.
PersistentJsonDataService::PersistentJsonDataService(std::string dirName, std::string fileName)
    : _dirName(std::move(dirName)), _fileName(std::move(fileName)), _order(FileWriteOrder::For(FilePath())) {
    CheckAndCreateDir();
}

// One lock for all files: a slow asynchronous write of one file holds back those of the others.
engine::AsyncLock& PersistentJsonDataService::FileSemaphore() {
    static engine::AsyncLock lock;
    return lock;
}

fs::path PersistentJsonDataService::StoragePath() const {
    const fs::path& root = engine::Storage::PersistentDataPath();
    return _dirName.empty() ? root : root / _dirName;
}

fs::path PersistentJsonDataService::FilePath() const { return StoragePath() / _fileName; }

void PersistentJsonDataService::CheckAndCreateDir() {
    std::error_code ec;
    // A folder that already exists is not an error here.
    fs::create_directories(StoragePath(), ec);
    if (ec) {
        engine::Log::Error("[PersistentJsonDataService][CheckAndCreateDir] -> Cannot create " + StoragePath().string() +
                           ": " + ec.message());
    }
}

std::string PersistentJsonDataService::LoadData() {
    ReadOutcome outcome = ReadWholeFile(FilePath());
    if (!outcome.error.empty()) engine::Log::Error("[PersistentJsonDataService][LoadData] -> " + outcome.error);
    return std::move(outcome.text);
}

// Logs nothing itself: ProgressionService::Load catches the throw and has the file kept aside
// before a fresh model is saved.
std::string PersistentJsonDataService::LoadDataOrThrow() {
    ReadOutcome outcome = ReadWholeFile(FilePath());
    if (!outcome.error.empty()) throw std::runtime_error(outcome.error);
    return std::move(outcome.text);
}

engine::Task<std::string> PersistentJsonDataService::LoadDataAsync() {
    // The lambda owns a copy of the path, so the worker never reads _fileName while SetFileName
    // may be changing it.
    auto read = [path = FilePath()] { return ReadWholeFile(path); };  // named: see WriteAsync
    const ReadOutcome outcome = co_await engine::RunOnWorker(std::move(read));
    if (!outcome.error.empty()) engine::Log::Error("[PersistentJsonDataService][LoadDataAsync] -> " + outcome.error);
    co_return outcome.text;
}

// Call it when the text is taken, not when the write starts. If one save takes 5 and a later one
// takes 6, the save numbered 5 counts as older even when its write starts last.
PersistentJsonDataService::WriteTicket PersistentJsonDataService::TakeWriteTicket() {
    return {_order, FilePath(), _order->TakeTicket()};
}

void PersistentJsonDataService::SaveData(const std::string& jsonData) {
    const WriteTicket ticket = TakeWriteTicket();
    try {
        ticket.order->WriteIfNewest(ticket.path, jsonData, ticket.number);
    } catch (...) {
        if (ticket.order->NoteFailure()) {
            engine::Log::Error("[PersistentJsonDataService][SaveData] -> " + Describe(std::current_exception()) +
                               SaveRetryNote);
        }
    }
}

// Not a coroutine, so the ticket is taken during the call, before WriteAsync waits for the lock.
engine::Task<> PersistentJsonDataService::SaveDataAsync(std::string jsonData) {
    return WriteAsync(std::move(jsonData), TakeWriteTicket());
}

engine::Task<> PersistentJsonDataService::SaveDataAsync(std::string jsonData, WriteTicket ticket) {
    // A default-made ticket has no order object; WriteAsync would dereference null.
    if (!ticket.order) ticket = TakeWriteTicket();
    return WriteAsync(std::move(jsonData), std::move(ticket));
}

// Tickets taken earlier keep the old path and order, so writes already under way still go to the
// old file.
void PersistentJsonDataService::SetFileName(std::string fileName) {
    _fileName = std::move(fileName);
    _order = FileWriteOrder::For(FilePath());
}

void PersistentJsonDataService::Clear() {
    const WriteTicket ticket = TakeWriteTicket();
    // The removal has a number of its own, so a save ticketed earlier counts as older than it.
    ticket.order->RunAsWrite(ticket.number, [&] {
        std::error_code ec;
        fs::remove(ticket.path, ec);
        if (ec) engine::Log::Error("[PersistentJsonDataService][Clear] -> " + ec.message());
    });
}

bool PersistentJsonDataService::FileExists() const {
    std::error_code ec;
    // Also true for a folder of that name; a failed query gives false.
    return fs::exists(FilePath(), ec);
}

fs::path PersistentJsonDataService::KeepAsCorrupt() {
    const WriteTicket ticket = TakeWriteTicket();
    fs::path aside;
    std::string failure;
    ticket.order->RunAsWrite(ticket.number, [&] {
        try {
            aside = engine::Storage::MoveAside(ticket.path, ".corrupt");
            return;
        } catch (const std::exception& e) {
            failure = e.what();
        }
        // A rename can be refused where a copy still works; the original
        // stays, and is overwritten only by the fresh model's save.
        for (int n = 0; n < 1000 && !failure.empty(); ++n) {
            fs::path candidate = ticket.path;
            // For "a.json", n = 0 gives "a.json.corrupt" and n = 2 gives "a.json.corrupt.2".
            candidate += n == 0 ? ".corrupt" : ".corrupt." + std::to_string(n);
            std::error_code ec;
            // Links are not followed, so a dangling link also counts as a taken name.
            if (fs::symlink_status(candidate, ec).type() != fs::file_type::not_found) continue;
            if (fs::copy_file(ticket.path, candidate, fs::copy_options::none, ec)) {
                aside = candidate;
                // The empty text ends the loop and marks success for the check after it.
                failure.clear();
            } else if (ec != std::errc::file_exists) {
                failure = "Cannot keep " + ticket.path.string() + " as " + candidate.string() + ": " + ec.message();
                break;
            }
        }
    });
    // When all 1000 names are taken, this still holds the reason the rename failed.
    if (!failure.empty()) throw std::runtime_error(failure);
    return aside;
}

}  // namespace lexiburst
