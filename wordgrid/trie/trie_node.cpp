#include "wordgrid/trie/trie_node.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <vector>

#include "wordgrid/trie/trie_node_arena.h"

namespace lexiburst {

// Iterative, so that even a hostile, very long word cannot exhaust the
// stack when its trie is freed: every node is emptied before it is deleted.
TrieNode::~TrieNode() {
    if (_arenaStorage) return;
    std::vector<TrieNode*> pending;
    DetachChildren(pending);
    while (!pending.empty()) {
        TrieNode* node = pending.back();
        pending.pop_back();
        node->DetachChildren(pending);
        delete node;
    }
}

void TrieNode::DetachChildren(std::vector<TrieNode*>& out) {
    if (_singleChild) out.push_back(_singleChild);
    for (int i = 0; i < _childCount; ++i) out.push_back(_childValues[i]);
    delete[] _childKeys;
    delete[] _childValues;
    _singleChild = nullptr;
    _childKeys = nullptr;
    _childValues = nullptr;
    _childCount = 0;
    _capacity = 0;
}

bool TrieNode::TryGetChild(Key key, const TrieNode*& child) const {
    child = GetChild(key);
    return child != nullptr;
}

bool TrieNode::TryGetChild(Key key, TrieNode*& child) {
    child = const_cast<TrieNode*>(GetChild(key));
    return child != nullptr;
}

void TrieNode::UseStorage(TrieNodeArena* arena) {
    if (_arenaStorage == (arena != nullptr)) return;
    // Only a heap node without children may start using an arena.
    if (_arenaStorage || HasChildren()) {
        throw std::logic_error("A trie node's children all come from the heap or all from one arena");
    }
    _arenaStorage = true;
}

TrieNode* TrieNode::NewChild(TrieNodeArena* arena) { return arena ? arena->NewNode() : new TrieNode(); }

TrieNode* TrieNode::GetOrAddChild(Key key, TrieNodeArena* arena) {
    if (_singleChild) {
        if (_singleChildKey == key) return _singleChild;
        return ExpandSingleChildStorage(key, arena);
    }
    if (_childCount == 0) {
        UseStorage(arena);
        _singleChildKey = key;
        _singleChild = NewChild(arena);
        return _singleChild;
    }
    // Keys are sorted, so the scan can stop at the first larger key: that
    // is where a new key goes.
    int insertAt = 0;
    while (insertAt < _childCount && _childKeys[insertAt] < key) ++insertAt;
    if (insertAt < _childCount && _childKeys[insertAt] == key) return _childValues[insertAt];
    if (_childCount >= MaxChildren) return nullptr;

    UseStorage(arena);
    EnsureCapacity(_childCount + 1, arena);
    for (int i = _childCount; i > insertAt; --i) {
        _childKeys[i] = _childKeys[i - 1];
        _childValues[i] = _childValues[i - 1];
    }
    TrieNode* node = NewChild(arena);
    _childKeys[insertAt] = key;
    _childValues[insertAt] = node;
    ++_childCount;
    return node;
}

TrieNode* TrieNode::ExpandSingleChildStorage(Key newKey, TrieNodeArena* arena) {
    UseStorage(arena);
    _capacity = 0;
    EnsureCapacity(2, arena);
    TrieNode* node = NewChild(arena);
    if (_singleChildKey < newKey) {
        _childKeys[0] = _singleChildKey;
        _childValues[0] = _singleChild;
        _childKeys[1] = newKey;
        _childValues[1] = node;
    } else {
        _childKeys[0] = newKey;
        _childValues[0] = node;
        _childKeys[1] = _singleChildKey;
        _childValues[1] = _singleChild;
    }
    _singleChild = nullptr;
    _singleChildKey = 0;
    _childCount = 2;
    return node;
}

void TrieNode::EnsureCapacity(int required, TrieNodeArena* arena) {
    if (required <= _capacity) return;
    UseStorage(arena);
    int capacity = std::max<int>(_capacity, 2);
    while (capacity < required) capacity *= 2;
    // 128 slots are the most a node can ever use.
    capacity = std::min(capacity, MaxChildren + 1);
    Key* keys;
    TrieNode** values;
    if (arena) {
        // One block, keys first and children behind them, so a lookup that
        // scans the keys finds the child pointer close by. The old block
        // stays in the arena until the whole trie goes.
        const std::size_t keyBytes =
            (capacity * sizeof(Key) + alignof(TrieNode*) - 1) / alignof(TrieNode*) * alignof(TrieNode*);
        auto* block =
            static_cast<std::byte*>(arena->Allocate(keyBytes + capacity * sizeof(TrieNode*), alignof(TrieNode*)));
        keys = reinterpret_cast<Key*>(block);
        values = reinterpret_cast<TrieNode**>(block + keyBytes);
    } else {
        keys = new Key[capacity];
        values = new TrieNode*[capacity];
    }
    std::copy(_childKeys, _childKeys + _childCount, keys);
    std::copy(_childValues, _childValues + _childCount, values);
    if (!arena) {
        delete[] _childKeys;
        delete[] _childValues;
    }
    _childKeys = keys;
    _childValues = values;
    _capacity = static_cast<std::uint8_t>(capacity);
}

int TrieNode::FindChildIndex(Key key) const {
    for (int i = 0; i < _childCount; ++i) {
        if (_childKeys[i] == key) return i;
    }
    return -1;
}

TrieNode* TrieNode::GetChildAtIndex(int index) const {
    if (index < 0 || index >= _childCount) return nullptr;
    return _childValues[index];
}

bool TrieNode::GetChildAt(int index, Key& key, const TrieNode*& child) const {
    if (_singleChild) {
        key = _singleChildKey;
        child = _singleChild;
        return true;
    }
    if (index < 0 || index >= _childCount) {
        child = nullptr;
        return false;
    }
    key = _childKeys[index];
    child = _childValues[index];
    return true;
}

void TrieNode::CopyShapeFrom(const TrieNode& source, TrieNodeArena& arena) {
    IsEndOfWord = source.IsEndOfWord;
    UseStorage(&arena);
    if (source._singleChild) {
        _singleChildKey = source._singleChildKey;
    } else if (source._childCount > 0) {
        EnsureCapacity(source._childCount, &arena);
        std::copy(source._childKeys, source._childKeys + source._childCount, _childKeys);
        _childCount = source._childCount;
    }
}

void TrieNode::CopyCompact(const TrieNode& source, TrieNode& target, TrieNodeArena& arena) {
    if (target.HasChildren()) throw std::logic_error("A trie is copied into an empty node only");
    // Each pending step names a source node and the slot that must point to
    // its copy; the copy is made when the step is taken, so that it lands
    // right behind what was copied just before: its parent or its previous
    // sibling's subtree.
    struct Step {
        const TrieNode* source;
        TrieNode** slot;
    };
    std::vector<Step> pending;
    auto pushChildren = [&](const TrieNode& from, TrieNode& to) {
        if (from._singleChild) {
            pending.push_back({from._singleChild, &to._singleChild});
            return;
        }
        for (int i = from._childCount - 1; i >= 0; --i) pending.push_back({from._childValues[i], &to._childValues[i]});
    };
    target.CopyShapeFrom(source, arena);
    pushChildren(source, target);
    while (!pending.empty()) {
        const Step step = pending.back();
        pending.pop_back();
        TrieNode* copy = arena.NewNode();
        *step.slot = copy;
        copy->CopyShapeFrom(*step.source, arena);
        pushChildren(*step.source, *copy);
    }
}

namespace {

// Iterative, so that statistics of a deep trie never use the call stack.
template <typename Visit>
void ForEachNode(const TrieNode& root, Visit visit) {
    std::vector<const TrieNode*> pending{&root};
    while (!pending.empty()) {
        const TrieNode* node = pending.back();
        pending.pop_back();
        visit(*node);
        const int count = node->ChildCount();
        for (int i = 0; i < count; ++i) {
            TrieNode::Key key;
            const TrieNode* child;
            if (node->GetChildAt(i, key, child)) pending.push_back(child);
        }
    }
}

}  // namespace

std::size_t TrieNode::CountNodes() const {
    std::size_t count = 0;
    ForEachNode(*this, [&](const TrieNode&) { ++count; });
    return count;
}

std::size_t TrieNode::CountBytes() const {
    std::size_t bytes = 0;
    ForEachNode(*this, [&](const TrieNode& node) {
        bytes += sizeof(TrieNode) + static_cast<std::size_t>(node._capacity) * (sizeof(Key) + sizeof(TrieNode*));
    });
    return bytes;
}

}  // namespace lexiburst
