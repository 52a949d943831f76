#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "wordgrid/trie/trie_node.h"

namespace lexiburst {

// A read-only copy of a trie whose keys are all 'a'..'z', laid out for the
// board search: eight bytes a node, the children of a node side by side, a
// child found by one bit test and a popcount instead of a key scan. The
// whole default dictionary then fits the cache far better than the
// pointer-linked trie it is copied from.
//
// Immutable once built: any number of threads may read it at once.
class LetterTrie {
public:
    using Node = std::uint32_t;
    static constexpr Node None = 0xFFFFFFFFu;
    static constexpr int Letters = 26;

    // nullopt when some key is not a lower-case a–z letter (such a trie is
    // searched in its own form).
    static std::optional<LetterTrie> TryBuild(const TrieNode& root);
    // Straight from a word list in ascending byte order (a repeat is fine),
    // without a pointer trie in between; nullopt when a word is empty, has a
    // byte outside a–z, or comes before the one ahead of it.
    static std::optional<LetterTrie> FromSortedWords(const std::vector<std::string_view>& words);

    // The same words with every repeated subtree stored once (a word graph
    // rather than a tree: "-ing", "-ness" and their kind are shared). It
    // answers every query as this one does, in a fraction of the memory, and
    // more of it stays in the cache.
    LetterTrie Minimized() const;

    // The node the text (lower-case a–z) leads to from node, or None.
    Node Walk(Node node, std::string_view text) const {
        for (const char c : text) {
            node = Child(node, static_cast<TrieNode::Key>(static_cast<unsigned char>(c)));
            if (node == None) return None;
        }
        return node;
    }

    Node Root() const { return 0; }

    // The child of node for a UTF-16 key, or None.
    Node Child(Node node, TrieNode::Key key) const {
        return ChildrenOf(node).Find(key);
    }

    // A node's children, loaded once for several lookups.
    struct Children {
        std::uint32_t bits;
        Node first;
        Node Find(TrieNode::Key key) const {
            const unsigned letter = static_cast<unsigned>(key) - u'a';
            if (letter >= Letters || !((bits >> letter) & 1u)) return None;
            return first + CountBits(bits & ((1u << letter) - 1u));
        }
        std::uint32_t LetterBits() const { return bits; }
        // The child for a letter bit known to be set (no test, no branch).
        Node At(std::uint32_t bit) const { return first + CountBits(bits & (bit - 1u)); }
    };
    Children ChildrenOf(Node node) const { return {_nodes[node].bits & LetterMask, _nodes[node].firstChild}; }

    void Prefetch(Node node) const { __builtin_prefetch(&_nodes[node]); }

    bool IsEndOfWord(Node node) const { return (_nodes[node].bits & EndOfWordBit) != 0; }
    // The node's child letter bits (bit 0 for 'a'), and bit 31 when a word
    // ends there.
    std::uint32_t NodeBits(Node node) const { return _nodes[node].bits; }
    bool HasChildren(Node node) const { return (_nodes[node].bits & LetterMask) != 0; }

    // Calls visit(key, child) for every child in ascending key order.
    template <typename Visit>
    void ForEachChild(Node node, Visit&& visit) const {
        std::uint32_t mask = _nodes[node].bits & LetterMask;
        Node child = _nodes[node].firstChild;
        while (mask) {
            const int letter = __builtin_ctz(mask);
            visit(static_cast<TrieNode::Key>(u'a' + letter), child++);
            mask &= mask - 1;
        }
    }

    std::size_t NodeCount() const { return _nodes.size(); }
    std::size_t MemoryBytes() const { return sizeof(*this) + _nodes.capacity() * sizeof(Packed); }
    // Keys on the longest path from the root: no word is longer.
    int Height() const { return _height; }

private:
    // Inline bit counting: the portable build has no popcount instruction,
    // and the library call it would make costs more than this.
    static Node CountBits(std::uint32_t v) {
        v = v - ((v >> 1) & 0x55555555u);
        v = (v & 0x33333333u) + ((v >> 2) & 0x33333333u);
        return (((v + (v >> 4)) & 0x0F0F0F0Fu) * 0x01010101u) >> 24;
    }

    static constexpr std::uint32_t LetterMask = (1u << Letters) - 1u;
    static constexpr std::uint32_t EndOfWordBit = 1u << 31;

    struct Packed {
        Node firstChild = None;
        std::uint32_t bits = 0;  // one bit per child letter, and the word-end bit
    };

    std::vector<Packed> _nodes;
    int _height = 0;
};

}  // namespace lexiburst
