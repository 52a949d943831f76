#pragma once

#include <memory>

#include "wordgrid/trie/letter_trie.h"
#include "wordgrid/trie/trie_node.h"

namespace lexiburst {

// The words of a trie spelt with a–z alone, as a packed trie in its tree
// form (one node per prefix), for the letter search: board cells only ever
// hold those letters, so no other word can be traced.
std::shared_ptr<const LetterTrie> LetterTrieOfLetterWords(const TrieNode& root);

}  // namespace lexiburst
