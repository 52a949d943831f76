#pragma once

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <vector>

namespace lexiburst {

class TrieNode;

// Storage for the nodes and child arrays of one trie. Nodes are laid out in
// the order they are made, so the nodes of one word sit together in memory,
// and the whole trie is freed at once. Blocks grow from 64 KB to 2 MB; the
// large ones ask the kernel for huge pages, which spares a big trie most of
// its address-translation misses. Not thread-safe: one builder.
class TrieNodeArena {
public:
    TrieNodeArena() = default;
    TrieNodeArena(const TrieNodeArena&) = delete;
    TrieNodeArena& operator=(const TrieNodeArena&) = delete;
    TrieNodeArena(TrieNodeArena&&) = default;
    TrieNodeArena& operator=(TrieNodeArena&&) = default;

    // Uninitialised, suitably aligned bytes that live as long as the arena.
    void* Allocate(std::size_t bytes, std::size_t alignment);
    // A new empty node in the arena. Its destructor never runs: an arena
    // node owns nothing but arena storage.
    TrieNode* NewNode();

    std::size_t CapacityBytes() const { return _capacityBytes; }

private:
    static constexpr std::size_t FirstBlockSize = 64 * 1024;
    static constexpr std::size_t LargestBlockSize = 2 * 1024 * 1024;

    struct FreeBlock {
        void operator()(std::byte* block) const { std::free(block); }
    };

    void AddBlock(std::size_t atLeast);

    std::vector<std::unique_ptr<std::byte[], FreeBlock>> _blocks;
    std::byte* _next = nullptr;
    std::size_t _left = 0;
    std::size_t _capacityBytes = 0;
};

}  // namespace lexiburst
