#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "wordgrid/trie/letter_trie.h"
#include "wordgrid/words/text_arena.h"
#include "wordgrid/trie/trie_node.h"
#include "wordgrid/trie/trie_node_arena.h"

namespace lexiburst {

enum class AddWordResult {
    Added,
    // Listed again under its length; the trie already held it.
    Repeated,
    // Empty: nothing changed.
    Empty,
    // A node on its path already holds TrieNode::MaxChildren children:
    // nothing changed.
    NodeFull,
};

// The words of one dictionary: the trie, and every added word listed under
// its length in the order added. Each word's text is stored once; the
// length lists view it. Pure: no engine types, so tools and benchmarks use
// it as the game does.
//
// Once packed (Pack(), which the list files do after loading), a list whose
// keys are all a–z keeps only its packed, shared-suffix trie (LetterTrie):
// it answers every query, and the pointer trie is built again only if a
// caller asks for TrieNodes (Root, FindNode) or adds a word.
//
// Thread-safety: built by one thread; once handed over, any number of
// threads may query it at once.
//
// Queries that lower-case do so culture-invariantly. Lengths count UTF-16
// code units, the trie's keys.
class WordList {
public:
    using WordCounts = std::map<int, std::vector<std::string_view>>;

    WordList() = default;
    WordList(const WordList&) = delete;
    WordList& operator=(const WordList&) = delete;

    // The pointer-linked trie; for a packed list it is built on first use.
    const TrieNode& Root() const;
    // Unpacks first: the caller may change the trie.
    TrieNode& Root();
    // The packed form, or nullptr for a list that is not packed.
    const LetterTrie* Packed() const { return _packed ? &*_packed : nullptr; }
    const WordCounts& WordCountsDictionary() const { return _wordCounts; }

    // Adds the word as given (callers lower-case first). Every non-empty word
    // is kept: length limits apply at query time.
    AddWordResult AddWord(std::string_view word);

    // Walks from node creating a child for each code unit (in the arena
    // when given, see TrieNode) and marks the last
    // node as a word end. No length limit. An empty word is refused (a root
    // is never a word), and so is a word that would give some node a child
    // past TrieNode::MaxChildren; a refused word changes nothing.
    static AddWordResult Insert(std::string_view word, TrieNode& node, TrieNodeArena* arena = nullptr);

    // False for an empty word or one shorter than minWordLength; else whether
    // the lower-cased word is in the trie.
    bool Search(std::string_view word, int minWordLength) const;
    // Whether the lower-cased word is in the trie, whatever its length.
    bool Contains(std::string_view word) const;
    // Whether the lower-cased prefix can be walked; an empty prefix can.
    bool HasPrefix(std::string_view prefix) const;
    // False for an empty prefix; else as HasPrefix.
    bool StartsWith(std::string_view prefix) const;
    // As HasPrefix: an empty prefix is valid.
    bool IsValidPrefix(std::string_view prefix) const;
    // Walks the prefix exactly as given; nullptr when it cannot be walked.
    const TrieNode* FindNode(std::string_view prefix) const;

    // The words below the lower-cased prefix's node, at most maxResults,
    // each spelled as the prefix as given followed by the keys walked.
    // Empty for an empty or unknown prefix.
    std::vector<std::string> FindWords(std::string_view prefix, int maxResults, int minWordLength) const;
    // Depth first from node, children in ascending key order; a word end
    // adds prefix + the keys walked when that text has at least
    // minWordLength code units. Stops once words holds maxResults.
    static void CollectWords(const TrieNode& node, std::string_view prefix, std::vector<std::string>& words,
                             int maxResults, int minWordLength);

    // Lays the trie out again for fast lookups (see TrieNode::CopyCompact),
    // once building is done; words added later are still fine.
    void Compact();
    // Once building is done: keeps only the packed trie when every key is
    // a–z (true), else compacts the pointer trie (false). Words added later
    // are still fine.
    bool Pack();

    // Lists a word (not empty), in order and without a trie yet, for a
    // loader that has the trie built from them all at once by
    // FinishStoredWords.
    void StoreWord(std::string_view word);
    // After StoreWord for each word, builds the trie and packs the list:
    // straight into the packed form when the words came in ascending order
    // and all a–z, else through the pointer trie as AddWord would. Words a
    // full node refuses are taken off the length lists and given back.
    std::vector<std::string> FinishStoredWords();

    // Words listed (repeats included).
    std::size_t WordCount() const { return _wordCount; }
    // Nodes of the trie that answers queries (the packed one when packed).
    std::size_t NodeCount() const { return _packed ? _packed->NodeCount() : _root->CountNodes(); }
    // Bytes held by the trie, the stored texts and the length lists.
    std::size_t MemoryBytes() const;

    // The node reached by walking the lower-cased text from `from`.
    static const TrieNode* WalkLowerCase(const TrieNode& from, std::string_view text);
    static const TrieNode* WalkExact(const TrieNode& from, std::string_view text);

private:
    // The node reached by the lower-cased text in the packed trie, or None.
    LetterTrie::Node WalkPacked(std::string_view text) const;
    // Builds the pointer trie from the packed one (under _rootMutex).
    void Unpack() const;

    // Holds every node, the root too; empty while the list is packed and
    // nobody asked for nodes.
    mutable TrieNodeArena _arena;
    mutable TrieNode* _root = _arena.NewNode();
    mutable std::mutex _rootMutex;
    std::optional<LetterTrie> _packed;
    // Set between StoreWord and FinishSortedWords.
    std::vector<std::string_view> _stored;
    TextArena _texts;
    WordCounts _wordCounts;
    std::size_t _wordCount = 0;
};

}  // namespace lexiburst
