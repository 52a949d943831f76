/*
 * Walks a character trie, gathers the words spelt with a–z alone and packs them into a LetterTrie,
 * giving null when the packing yields nothing.
 */
#include "wordgrid/letter_search/letter_trie_of_letter_words.h"

#include <string>
#include <string_view>
#include <vector>

namespace lexiburst {
namespace {

// Depth first in ascending key order, so the words come out sorted.
void Collect(const TrieNode& node, std::string& prefix, std::vector<std::string>& words) {
    if (node.IsEndOfWord && !prefix.empty()) words.push_back(prefix);
    const int count = node.ChildCount();
    for (int i = 0; i < count; ++i) {
        TrieNode::Key key = 0;
        const TrieNode* child = nullptr;
        if (!node.GetChildAt(i, key, child) || !child) continue;
        // Skipping a child drops its whole subtree: of "it", "it's" and "its", only "it" and "its"
        // remain.
        if (key < u'a' || key > u'z') continue;
        prefix.push_back(static_cast<char>(key));
        Collect(*child, prefix, words);
        prefix.pop_back();
    }
}

}  // namespace

std::shared_ptr<const LetterTrie> LetterTrieOfLetterWords(const TrieNode& root) {
    std::vector<std::string> words;
    std::string prefix;
    Collect(root, prefix, words);
    // The views point into the strings of words, so that vector must stay unchanged while they are
    // in use.
    const std::vector<std::string_view> views(words.begin(), words.end());
    auto trie = LetterTrie::FromSortedWords(views);
    return trie ? std::make_shared<const LetterTrie>(std::move(*trie)) : nullptr;
}

}  // namespace lexiburst
