/*
 * Hands out numbered slots whose generation tells a current handle from a stale one. Acquire
 * reuses a returned slot if there is one and otherwise takes a fresh one, adding a chunk when
 * needed; Release moves the generation on and returns the slot. Both work under one mutex, while
 * IsCurrent reads the published chunk pointers without it.
 */
#include "engine/scene/object_table.h"

#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace engine {

// The writers' side of the table, under one lock.
struct ObjectTableChunks {
    using Slot = ObjectTable::Slot;

    std::mutex mutex;
    std::vector<std::unique_ptr<Slot[]>> owned;  // by chunk number
    std::vector<std::uint32_t> freeSlots;        // given back, reused latest first
    std::uint32_t nextFresh = 0;
    std::size_t live = 0;

    // Slot 5000 is entry 904 of chunk 1: 5000 >> 12 is 1, and 5000 & 4095 is 904.
    Slot& At(std::uint32_t slot) { return owned[slot >> ObjectTable::kChunkBits][slot & (ObjectTable::kChunkSize - 1)]; }

    // Never destroyed: objects in static storage may go after everything else.
    static ObjectTableChunks& Get() {
        static ObjectTableChunks* chunks = new ObjectTableChunks();
        return *chunks;
    }
};

ObjectHandle ObjectTable::Acquire() {
    ObjectTableChunks& table = ObjectTableChunks::Get();
    std::lock_guard lock(table.mutex);
    std::uint32_t slot;
    if (!table.freeSlots.empty()) {
        slot = table.freeSlots.back();
        table.freeSlots.pop_back();
    } else {
        slot = table.nextFresh;
        const std::uint32_t chunk = slot >> kChunkBits;
        // Thrown before any count changes, so a failed call leaves the table as it was.
        if (chunk >= kMaxChunks) throw std::length_error("The object table is full");
        if (chunk == table.owned.size()) {
            table.owned.push_back(std::make_unique<Slot[]>(kChunkSize));
            // Pairs with the acquire load in IsCurrent: a reader that sees the pointer also sees
            // the initialised slots.
            _chunks[chunk].store(table.owned.back().get(), std::memory_order_release);
        }
        ++table.nextFresh;
    }
    ++table.live;
    return ObjectHandle{slot, table.At(slot).generation.load(std::memory_order_relaxed)};
}

void ObjectTable::Release(ObjectHandle handle) {
    if (handle.generation == 0) return;
    ObjectTableChunks& table = ObjectTableChunks::Get();
    std::lock_guard lock(table.mutex);
    if (handle.slot >= table.nextFresh) return;
    Slot& slot = table.At(handle.slot);
    // Stops a second release from listing the slot twice, which would give two objects the same
    // slot.
    if (slot.generation.load(std::memory_order_relaxed) != handle.generation) return;
    std::uint32_t next = handle.generation + 1;
    if (next == 0) next = 1;  // 0 stays the empty handle's
    slot.generation.store(next, std::memory_order_release);
    table.freeSlots.push_back(handle.slot);
    --table.live;
}

std::size_t ObjectTable::LiveCount() {
    ObjectTableChunks& table = ObjectTableChunks::Get();
    std::lock_guard lock(table.mutex);
    return table.live;
}

}  // namespace engine
