#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace lexiburst {

class TrieNodeArena;

// One node of a word trie. Most nodes of a real word list have exactly one
// child, so that child is held inline; only a node with two or more children
// pays for the two sorted arrays. Keys are UTF-16 code units, compared
// exactly: the trie never changes case. A node owns its children.
//
// A trie's nodes come either one by one from the heap (each node then frees
// its children) or all from one TrieNodeArena, passed to every call that
// adds a child (the arena then frees them all at once). A node never mixes
// the two, and a node in an arena never takes heap children; std::logic_error
// says so when asked to.
//
// Thread-safety: a trie is built by one thread and may then be read by any
// number of threads at once, as long as nobody changes it any more.
class TrieNode {
public:
    using Key = char16_t;

    // The count is a signed 8-bit number, so no node holds more children.
    static constexpr int MaxChildren = 127;

    TrieNode() = default;
    ~TrieNode();
    TrieNode(const TrieNode&) = delete;
    TrieNode& operator=(const TrieNode&) = delete;

    // A word ends at this node.
    bool IsEndOfWord = false;

    bool HasChildren() const { return _singleChild != nullptr || _childCount > 0; }
    // 1 for an inline child, else the number of array children.
    int ChildCount() const { return _singleChild ? 1 : _childCount; }

    bool TryGetChild(Key key, const TrieNode*& child) const;
    bool TryGetChild(Key key, TrieNode*& child);
    // The child for key, or nullptr: the form the hot loops use.
    const TrieNode* GetChild(Key key) const {
        if (_singleChild) return _singleChildKey == key ? _singleChild : nullptr;
        for (int i = 0; i < _childCount; ++i) {
            if (_childKeys[i] == key) return _childValues[i];
        }
        return nullptr;
    }

    // The child for key, created when missing (in the arena when given).
    // Returns nullptr, and changes nothing, when the child is missing and
    // the node already holds MaxChildren children.
    TrieNode* GetOrAddChild(Key key, TrieNodeArena* arena = nullptr);

    // The child at a position in ascending key order; with an inline child,
    // that child for any index. False (and no child) for an index outside
    // the array children, or for a node without children.
    bool GetChildAt(int index, Key& key, const TrieNode*& child) const;

    // Storage helpers.
    // Moves the inline child into two arrays together with a new child for
    // newKey (which must differ from the inline key); returns the new child.
    TrieNode* ExpandSingleChildStorage(Key newKey, TrieNodeArena* arena = nullptr);
    // Grows the arrays, doubling from 2, until they hold `required` children.
    void EnsureCapacity(int required, TrieNodeArena* arena = nullptr);
    // Position of key among the array children, or -1.
    int FindChildIndex(Key key) const;
    // The array child at a position, or nullptr outside [0, count).
    TrieNode* GetChildAtIndex(int index) const;

    // Copies source's whole trie into target, an empty node, with every new
    // node and child array in arena, laid out depth first with each node's
    // child array right behind it: a lookup then mostly finds the next keys
    // in the cache line it already has.
    static void CopyCompact(const TrieNode& source, TrieNode& target, TrieNodeArena& arena);

    // Nodes in this trie, this one included; for statistics.
    std::size_t CountNodes() const;
    // Bytes held by this trie's nodes and arrays (the allocator's own
    // overhead not counted); for statistics.
    std::size_t CountBytes() const;

private:
    friend class TrieNodeArena;

    void DetachChildren(std::vector<TrieNode*>& out);
    // Checks that a new child comes from the same place as the others, and
    // records where that is.
    void UseStorage(TrieNodeArena* arena);
    // Copies the fields of source and makes room for its children: the
    // exact array in the arena, or nothing for an inline child.
    void CopyShapeFrom(const TrieNode& source, TrieNodeArena& arena);
    TrieNode* NewChild(TrieNodeArena* arena);

    // Members ordered so that a node takes 32 bytes.
    Key _singleChildKey = 0;
    std::int8_t _childCount = 0;
    std::uint8_t _capacity = 0;
    // The children and arrays live in an arena, which frees them. Always set
    // on a node that itself lives in an arena.
    bool _arenaStorage = false;
    TrieNode* _singleChild = nullptr;
    Key* _childKeys = nullptr;
    TrieNode** _childValues = nullptr;
};

}  // namespace lexiburst
