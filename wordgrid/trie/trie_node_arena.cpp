/*
 * Hands out memory by moving a pointer through the newest block, and takes another block when a
 * request plus its alignment padding does not fit. What is left of the older block is then not
 * used again.
 */
#include "wordgrid/trie/trie_node_arena.h"

#include <algorithm>
#include <cstdint>
#include <new>

#include <sys/mman.h>

#include "wordgrid/trie/trie_node.h"

namespace lexiburst {

void TrieNodeArena::AddBlock(std::size_t atLeast) {
    // Doubles what is held so far: after 64 KB come 128, 384 and 1152 KB, then 2 MB each time.
    std::size_t size = _blocks.empty() ? FirstBlockSize : std::min(LargestBlockSize, 2 * _capacityBytes);
    size = std::max(size, atLeast);
    std::byte* block;
    if (size >= LargestBlockSize) {
        // Aligned to a huge page, so the kernel can back it with one.
        size = (size + LargestBlockSize - 1) / LargestBlockSize * LargestBlockSize;
        block = static_cast<std::byte*>(std::aligned_alloc(LargestBlockSize, size));
        if (block) ::madvise(block, size, MADV_HUGEPAGE);  // advice only: refusal changes nothing
    } else {
        block = static_cast<std::byte*>(std::malloc(size));
    }
    if (!block) throw std::bad_alloc();
    _blocks.emplace_back(block);
    _next = block;
    _left = size;
    _capacityBytes += size;
}

void* TrieNodeArena::Allocate(std::size_t bytes, std::size_t alignment) {
    auto padding = [&] {
        const auto address = reinterpret_cast<std::uintptr_t>(_next);
        return static_cast<std::size_t>((alignment - address % alignment) % alignment);
    };
    // The extra alignment bytes leave room for whatever padding the new block's start needs.
    if (!_next || padding() + bytes > _left) AddBlock(bytes + alignment);
    // Worked out again because AddBlock may have moved _next: an address 5 past a multiple of 8
    // skips 3 bytes, a multiple of 8 skips none.
    const std::size_t skip = padding();
    std::byte* memory = _next + skip;
    _next += skip + bytes;
    _left -= skip + bytes;
    return memory;
}

TrieNode* TrieNodeArena::NewNode() {
    auto* node = new (Allocate(sizeof(TrieNode), alignof(TrieNode))) TrieNode();
    node->_arenaStorage = true;
    return node;
}

}  // namespace lexiburst
