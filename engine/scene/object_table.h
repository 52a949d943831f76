#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>

namespace engine {

// Names one object for as long as it lives: its slot in the object table and
// the generation the slot had when the object took it.
struct ObjectHandle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;  // 0 never names a live object
};

// The table every scene object and component takes a slot in. The slot's
// generation moves on the moment its object is gone, so a handle to it reads
// as gone at once, and a new object reusing the slot is never mistaken for
// the old one. Asking whether a handle is current takes no lock and is safe
// from any thread; slots are taken and given back under a lock.
class ObjectTable {
public:
    static ObjectHandle Acquire();
    // Ends the handle's life; a handle that is not current is left alone.
    static void Release(ObjectHandle handle);

    // Inline: every Ref read asks it.
    static bool IsCurrent(ObjectHandle handle) noexcept {
        if (handle.generation == 0) return false;
        const Slot* chunk = _chunks[handle.slot >> kChunkBits].load(std::memory_order_acquire);
        return chunk && chunk[handle.slot & (kChunkSize - 1)].generation.load(std::memory_order_acquire) ==
                            handle.generation;
    }

    // Slots in use, for tests and diagnostics.
    static std::size_t LiveCount();

private:
    // Chunks never move or go once made, so a reader needs no lock to reach
    // a slot: 16384 chunks of 4096 slots, far beyond what a scene holds.
    static constexpr std::uint32_t kChunkBits = 12;
    static constexpr std::uint32_t kChunkSize = 1u << kChunkBits;
    static constexpr std::uint32_t kMaxChunks = 16384;

    struct Slot {
        std::atomic<std::uint32_t> generation{1};
    };
    friend struct ObjectTableChunks;

    // Zero-initialised and trivially destroyed: objects in static storage
    // may ask after everything else has gone.
    static inline std::array<std::atomic<const Slot*>, kMaxChunks> _chunks{};
};

}  // namespace engine
