#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace lexiburst {

// Keeps texts in large blocks, so that a word list's words cost their bytes
// and no allocation each, and the views handed out stay valid as long as
// the arena lives (nothing is ever moved or freed before).
class TextArena {
public:
    TextArena() = default;
    TextArena(const TextArena&) = delete;
    TextArena& operator=(const TextArena&) = delete;
    TextArena(TextArena&&) = default;
    TextArena& operator=(TextArena&&) = default;

    std::string_view Store(std::string_view text);

    // Bytes reserved in blocks.
    std::size_t CapacityBytes() const { return _capacityBytes; }

private:
    static constexpr std::size_t BlockSize = 64 * 1024;
    std::vector<std::unique_ptr<char[]>> _blocks;
    char* _next = nullptr;
    std::size_t _left = 0;
    std::size_t _capacityBytes = 0;
};

}  // namespace lexiburst
