/*
 * Flattens a pointer-based trie into one node array, using an explicit stack instead of recursion.
 * Gives no trie at all if a key falls outside the supported letters or the nodes outgrow the index
 * type.
 */
#include "board/dictionaries/letter_trie.h"

#include <limits>

namespace lexiburst {

std::optional<LetterTrie> LetterTrie::TryBuild(const TrieNode& root) {
    LetterTrie trie;
    trie._nodes.push_back({None, root.IsEndOfWord ? EndOfWordBit : 0u});
    // Depth first, a node's children placed together when it is expanded:
    // a word's path then mostly runs forward through memory.
    struct Pending {
        const TrieNode* source;
        Node index;
        int depth;
    };
    std::vector<Pending> pending{{&root, 0, 0}};
    std::vector<Pending> children;
    while (!pending.empty()) {
        const Pending at = pending.back();
        pending.pop_back();
        if (at.depth > trie._height) trie._height = at.depth;
        children.clear();
        std::uint32_t mask = 0;
        for (int i = 0; i < at.source->ChildCount(); ++i) {
            TrieNode::Key key = 0;
            const TrieNode* child = nullptr;
            if (!at.source->GetChildAt(i, key, child)) break;
            // A key below 'a' wraps to a huge unsigned value, so the single test below rejects
            // both sides of the range.
            const unsigned letter = static_cast<unsigned>(key) - u'a';
            if (letter >= Letters) return std::nullopt;
            mask |= 1u << letter;
            children.push_back({child, 0, at.depth + 1});
        }
        if (children.empty()) continue;
        if (trie._nodes.size() + children.size() >= std::numeric_limits<Node>::max()) return std::nullopt;
        const Node first = static_cast<Node>(trie._nodes.size());
        // Reached by index because push_back may move the array and would invalidate a held
        // reference.
        trie._nodes[at.index].firstChild = first;
        trie._nodes[at.index].bits |= mask;
        for (std::size_t i = 0; i < children.size(); ++i) {
            children[i].index = first + static_cast<Node>(i);
            trie._nodes.push_back({None, children[i].source->IsEndOfWord ? EndOfWordBit : 0u});
        }
        // Pushed in reverse so that the first child is popped, and its subtree laid out, first.
        for (auto it = children.rbegin(); it != children.rend(); ++it) pending.push_back(*it);
    }
    return trie;
}

}  // namespace lexiburst
