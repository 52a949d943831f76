#pragma once

#include <memory>
#include <string_view>

#include "wordgrid/trie/trie_node.h"
#include "wordgrid/trie/trie_node_arena.h"
#include "wordgrid/words/word_list.h"

namespace lexiburst {

// A bare trie whose nodes all live in one arena: the form of the rule tries,
// which carry no word texts.
class ArenaTrie {
public:
    ArenaTrie() = default;
    ArenaTrie(const ArenaTrie&) = delete;
    ArenaTrie& operator=(const ArenaTrie&) = delete;

    const TrieNode& Root() const { return *_root; }
    AddWordResult Insert(std::string_view word) { return WordList::Insert(word, *_root, &_arena); }

    // The root as a shared node that keeps the whole trie alive.
    static std::shared_ptr<const TrieNode> ShareRoot(const std::shared_ptr<const ArenaTrie>& trie) {
        return std::shared_ptr<const TrieNode>(trie, trie->_root);
    }

private:
    TrieNodeArena _arena;
    TrieNode* _root = _arena.NewNode();
};

}  // namespace lexiburst
