/*
 * Finds the shared order of a file and uses its tickets to decide whether a write may land. A
 * ticket is taken along with the snapshot and handed in later with its bytes. Tickets and writes
 * have separate mutexes, so numbering a snapshot does not wait for the disk.
 */
#include "foundation/persistence/file_write_order.h"

#include <map>
#include <string>

#include "engine/core/reset_registry.h"
#include "engine/storage/storage.h"

namespace lexiburst {

namespace {

struct OrderStore {
    std::mutex mutex;
    // Weak pointers let the map find an order in use without keeping it alive.
    std::map<std::string, std::weak_ptr<FileWriteOrder>> orders;
};

OrderStore& Store() {
    static OrderStore store;
    return store;
}

const bool kReset = engine::ResetRegistry::Register([] {
    auto& store = Store();
    std::lock_guard lock(store.mutex);
    store.orders.clear();
});

}  // namespace

std::shared_ptr<FileWriteOrder> FileWriteOrder::For(const std::filesystem::path& path) {
    (void)kReset;
    auto& store = Store();
    // Different spellings of a path, such as "a/../b" and "b", must give one key, or their writes
    // would not be ordered together.
    const std::string key = std::filesystem::absolute(path).lexically_normal().string();
    std::lock_guard lock(store.mutex);
    if (auto it = store.orders.find(key); it != store.orders.end())
        if (auto existing = it->second.lock()) return existing;
    auto created = std::make_shared<FileWriteOrder>();
    // Forget orders nobody holds any more, so the map stays as small as the live services.
    for (auto it = store.orders.begin(); it != store.orders.end();) {
        // Erasing invalidates the iterator, so the loop goes on from the one erase returns.
        it = it->second.expired() ? store.orders.erase(it) : std::next(it);
    }
    store.orders[key] = created;
    return created;
}

std::uint64_t FileWriteOrder::TakeTicket() {
    std::lock_guard lock(_ticketMutex);
    // The first ticket is 1, above the initial 0 of _written.
    return ++_nextTicket;
}

bool FileWriteOrder::WriteIfNewest(const std::filesystem::path& path, std::string_view bytes, std::uint64_t ticket) {
    std::lock_guard lock(_writeMutex);
    // After ticket 5 has landed, 4 is dropped, while 5 itself may be written again.
    if (ticket < _written) return false;
    engine::Storage::WriteFileAtomic(path, bytes);
    // Reached only when the write did not throw, so a failed one does not block older snapshots.
    _written = ticket;
    _failing = false;
    return true;
}

}  // namespace lexiburst
