#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string_view>

namespace lexiburst {

// Keeps the writes of one file in the order their contents were taken, so the
// newest snapshot is the one left on disk: an asynchronous write whose
// snapshot is older than a write that already landed is dropped instead of
// going over it. Shared by every data service of the same file.
class FileWriteOrder {
public:
    // The order of this file, shared while anyone holds it.
    static std::shared_ptr<FileWriteOrder> For(const std::filesystem::path& path);

    // Numbers a snapshot; later snapshots get higher numbers. Any thread.
    std::uint64_t TakeTicket();

    // Writes the bytes atomically (temporary sibling, then rename) unless a
    // write with a newer ticket has landed; false when superseded. A writer
    // that finds another one mid-write waits for it. Throws
    // std::runtime_error when the write fails, leaving the previous file.
    bool WriteIfNewest(const std::filesystem::path& path, std::string_view bytes, std::uint64_t ticket);

    // Runs fn under the file's write lock as a write of this ticket, so that
    // older snapshots still in flight never land after it.
    template <typename Fn>
    void RunAsWrite(std::uint64_t ticket, Fn&& fn) {
        std::lock_guard lock(_writeMutex);
        if (ticket > _written) _written = ticket;
        fn();
    }

    // A full disk fails every save until space comes back: true only for
    // the first failure after a write that landed (or the first ever), so
    // the log says it once. Any thread.
    bool NoteFailure() { return !_failing.exchange(true); }

private:
    std::atomic<bool> _failing{false};
    std::mutex _ticketMutex;
    std::uint64_t _nextTicket = 0;
    std::mutex _writeMutex;
    std::uint64_t _written = 0;  // the newest ticket that has landed
};

}  // namespace lexiburst
