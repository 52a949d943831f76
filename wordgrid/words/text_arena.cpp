#include "wordgrid/words/text_arena.h"

#include <algorithm>
#include <cstring>

namespace lexiburst {

std::string_view TextArena::Store(std::string_view text) {
    if (text.empty()) return {};
    if (text.size() > _left) {
        // A text larger than a block gets a block of its own.
        const std::size_t size = std::max(BlockSize, text.size());
        _blocks.push_back(std::make_unique<char[]>(size));
        _next = _blocks.back().get();
        _left = size;
        _capacityBytes += size;
    }
    char* stored = _next;
    std::memcpy(stored, text.data(), text.size());
    _next += text.size();
    _left -= text.size();
    return {stored, text.size()};
}

}  // namespace lexiburst
