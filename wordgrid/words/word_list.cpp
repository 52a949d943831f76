/*
 * Keeps a dictionary's words in two forms, a trie that answers queries and lists by length, and
 * moves the trie between a pointer form and a packed one. Whenever _packed is set it answers the
 * queries, and _root may be null; when it is not set, _root must point to a node in _arena. Each
 * query therefore tests _packed first and touches _root only without it. Pack, Compact and
 * FinishStoredWords replace the arena, so node pointers obtained earlier must not be used after
 * them.
 */
#include "wordgrid/words/word_list.h"

#include "wordgrid/words/word_text.h"

namespace lexiburst {

AddWordResult WordList::AddWord(std::string_view word) {
    if (word.empty()) return AddWordResult::Empty;
    // Goes first, so that a refused word leaves no text and no listing behind. Root() also drops
    // the packed form, which would not know the new word.
    const AddWordResult inserted = Insert(word, Root(), &_arena);
    if (inserted == AddWordResult::NodeFull) return inserted;
    const std::string_view stored = _texts.Store(word);
    const std::size_t length = word_text::IsAscii(word) ? word.size() : word_text::Utf16Length(word);
    _wordCounts[static_cast<int>(length)].push_back(stored);
    ++_wordCount;
    return inserted;
}

AddWordResult WordList::Insert(std::string_view word, TrieNode& node, TrieNodeArena* arena) {
    if (word.empty()) return AddWordResult::Empty;
    // Only a node that already exists can be full, and they all come before
    // the first new one, so a refused word has created nothing.
    TrieNode* current = &node;
    // Returning false has to end the walk: current is null from then on and cannot take another
    // child.
    const bool walked = word_text::ForEachUnit(word, [&](TrieNode::Key key) {
        current = current->GetOrAddChild(key, arena);
        return current != nullptr;
    });
    if (!walked) return AddWordResult::NodeFull;
    const bool repeated = current->IsEndOfWord;
    current->IsEndOfWord = true;
    return repeated ? AddWordResult::Repeated : AddWordResult::Added;
}

// An empty text gives back the starting node itself.
const TrieNode* WordList::WalkExact(const TrieNode& from, std::string_view text) {
    const TrieNode* node = &from;
    word_text::ForEachUnit(text, [&](TrieNode::Key key) {
        node = node->GetChild(key);
        return node != nullptr;
    });
    return node;
}

const TrieNode* WordList::WalkLowerCase(const TrieNode& from, std::string_view text) {
    // The common case, plain ASCII, lower-cases on the way without a copy.
    const TrieNode* node = &from;
    for (const char c : text) {
        auto byte = static_cast<unsigned char>(c);
        // Starts again at `from` with the whole text lower-cased; the steps already taken are
        // dropped.
        if (byte >= 0x80) return WalkExact(from, word_text::ToLower(text));
        // One unsigned comparison checks both ends of A–Z: 'Q' (81) gives 16 and becomes 'q'
        // (113), while '@' (64) gives -1, which wraps to a huge number and fails.
        if (static_cast<unsigned>(byte - 'A') < 26u) byte = static_cast<unsigned char>(byte + ('a' - 'A'));
        node = node->GetChild(byte);
        if (!node) return nullptr;
    }
    return node;
}

// Needs _packed to be set; the callers test it.
LetterTrie::Node WordList::WalkPacked(std::string_view text) const {
    // The common case, plain ASCII, lower-cases on the way without a copy.
    LetterTrie::Node node = _packed->Root();
    for (const char c : text) {
        auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80) {
            const std::string lower = word_text::ToLower(text);
            for (const char l : lower) {
                // A packed trie has only a–z keys, so any other byte means no match. Bytes from
                // 0x80 up fail here whether char is signed or not.
                if (l < 'a' || l > 'z') return LetterTrie::None;
            }
            return _packed->Walk(_packed->Root(), lower);
        }
        if (static_cast<unsigned>(byte - 'A') < 26u) byte = static_cast<unsigned char>(byte + ('a' - 'A'));
        node = _packed->Child(node, byte);
        if (node == LetterTrie::None) return node;
    }
    return node;
}

bool WordList::Search(std::string_view word, int minWordLength) const {
    // UTF-8 never has fewer bytes than UTF-16 units, so a short text is
    // rejected before any walk.
    if (word.empty() || static_cast<long long>(word.size()) < minWordLength) return false;
    if (_packed) {
        const LetterTrie::Node node = WalkPacked(word);
        if (node == LetterTrie::None || !_packed->IsEndOfWord(node)) return false;
    } else {
        const TrieNode* node = WalkLowerCase(*_root, word);
        if (!node || !node->IsEndOfWord) return false;
    }
    // The byte count was only an upper bound: "é" has 2 bytes but 1 code unit, so with a minimum
    // of 2 it passes the first test and fails here. ASCII has one unit per byte and needs no
    // second test.
    return word_text::IsAscii(word) || static_cast<long long>(word_text::Utf16Length(word)) >= minWordLength;
}

bool WordList::Contains(std::string_view word) const {
    if (_packed) {
        const LetterTrie::Node node = WalkPacked(word);
        return node != LetterTrie::None && _packed->IsEndOfWord(node);
    }
    const TrieNode* node = WalkLowerCase(*_root, word);
    return node && node->IsEndOfWord;
}

bool WordList::HasPrefix(std::string_view prefix) const {
    if (_packed) return WalkPacked(prefix) != LetterTrie::None;
    return WalkLowerCase(*_root, prefix) != nullptr;
}

bool WordList::StartsWith(std::string_view prefix) const { return !prefix.empty() && HasPrefix(prefix); }

bool WordList::IsValidPrefix(std::string_view prefix) const { return HasPrefix(prefix); }

// Unlike the text queries this needs a TrieNode, so on a packed list the first call builds the
// pointer trie.
const TrieNode* WordList::FindNode(std::string_view prefix) const { return WalkExact(Root(), prefix); }

std::vector<std::string> WordList::FindWords(std::string_view prefix, int maxResults, int minWordLength) const {
    std::vector<std::string> words;
    if (prefix.empty()) return words;
    if (_packed) {
        const LetterTrie::Node start = WalkPacked(prefix);
        if (start == LetterTrie::None || maxResults <= 0) return words;
        const auto limit = static_cast<std::size_t>(maxResults);
        const std::size_t prefixLength = word_text::Utf16Length(prefix);
        // As CollectWords: depth first, children in ascending key order.
        struct Step {
            LetterTrie::Node node;
            std::size_t depth;
            char key;
        };
        // The start node is visited too, at depth 0 and with an unused key, so a prefix that is
        // itself a word is among the results.
        std::vector<Step> pending{{start, 0, 0}};
        std::string walked;
        std::vector<Step> children;
        while (!pending.empty() && words.size() < limit) {
            const Step step = pending.back();
            pending.pop_back();
            if (step.depth > 0) {
                // Cuts walked back to the parent's keys. Below "ca", with "car", "cat" and "cats"
                // listed, it holds "r", then "t" (cut to 0 keys), then "ts" (cut to 1). This works
                // because a node's whole subtree is taken before its next sibling.
                walked.resize(step.depth - 1);
                walked.push_back(step.key);
            }
            if (_packed->IsEndOfWord(step.node) && static_cast<long long>(prefixLength + step.depth) >= minWordLength) {
                words.push_back(std::string(prefix) + walked);
            }
            children.clear();
            _packed->ForEachChild(step.node, [&](TrieNode::Key key, LetterTrie::Node child) {
                // The keys of a packed trie are a–z, so the cast to char loses nothing.
                children.push_back({child, step.depth + 1, static_cast<char>(key)});
            });
            // Appended in reverse, so that the smallest key is on top of the stack and is taken
            // next.
            pending.insert(pending.end(), children.rbegin(), children.rend());
        }
        return words;
    }
    const TrieNode* node = WalkLowerCase(*_root, prefix);
    if (!node) return words;
    CollectWords(*node, prefix, words, maxResults, minWordLength);
    return words;
}

void WordList::CollectWords(const TrieNode& node, std::string_view prefix, std::vector<std::string>& words,
                            int maxResults, int minWordLength) {
    if (maxResults <= 0) return;
    const auto limit = static_cast<std::size_t>(maxResults);
    const std::size_t prefixLength = word_text::Utf16Length(prefix);
    // An explicit stack, so that a very long word never exhausts the call stack.
    struct Step {
        const TrieNode* node;
        std::size_t depth;
        TrieNode::Key key;
    };
    std::vector<Step> pending{{&node, 0, 0}};
    std::u16string walked;
    while (!pending.empty() && words.size() < limit) {
        const Step step = pending.back();
        pending.pop_back();
        if (step.depth > 0) {
            walked.resize(step.depth - 1);
            walked.push_back(step.key);
        }
        if (step.node->IsEndOfWord && static_cast<long long>(prefixLength + step.depth) >= minWordLength) {
            std::string word(prefix);
            // The keys are turned into UTF-8 together and only at a word end, since a character
            // beyond U+FFFF spans two of them.
            word_text::AppendUnits(word, walked);
            words.push_back(std::move(word));
        }
        // Pushed in descending order, so they are taken in ascending order.
        for (int i = step.node->ChildCount() - 1; i >= 0; --i) {
            TrieNode::Key key;
            const TrieNode* child;
            if (step.node->GetChildAt(i, key, child)) pending.push_back({child, step.depth + 1, key});
        }
    }
}

// The lock lets several reading threads ask for nodes at once: the first builds the trie, the
// others wait and get the same one. _packed stays, as other threads may be querying it without the
// lock.
const TrieNode& WordList::Root() const {
    std::lock_guard lock(_rootMutex);
    if (!_root) Unpack();
    return *_root;
}

TrieNode& WordList::Root() {
    std::lock_guard lock(_rootMutex);
    if (!_root) Unpack();
    // Only after Unpack, which reads it. It has to go because the caller may change the pointer
    // trie, and queries would still be answered from the packed one.
    _packed.reset();
    return *_root;
}

// Needs _packed to be set. Suffixes shared in the packed trie are written out once for each path
// that reaches them, so the result can have many more nodes.
void WordList::Unpack() const {
    _arena = TrieNodeArena();
    _root = _arena.NewNode();
    _root->IsEndOfWord = _packed->IsEndOfWord(_packed->Root());
    // An explicit stack, so that a very long word never exhausts the call stack.
    std::vector<std::pair<LetterTrie::Node, TrieNode*>> pending{{_packed->Root(), _root}};
    while (!pending.empty()) {
        // Copied, not referenced: the entry is popped at once, and emplace_back below may move the
        // vector's storage.
        const auto [from, to] = pending.back();
        pending.pop_back();
        _packed->ForEachChild(from, [&](TrieNode::Key key, LetterTrie::Node child) {
            TrieNode* made = to->GetOrAddChild(key, &_arena);
            made->IsEndOfWord = _packed->IsEndOfWord(child);
            pending.emplace_back(child, made);
        });
    }
}

bool WordList::Pack() {
    if (_packed) return true;
    auto built = LetterTrie::TryBuild(*_root);
    if (!built) {
        Compact();
        return false;
    }
    _packed = built->Minimized();
    // Frees every pointer node, so it must follow TryBuild, which reads them.
    _arena = TrieNodeArena();
    _root = nullptr;
    return true;
}

// Queries do not find the word until FinishStoredWords has run, though the length lists and the
// word count already include it.
void WordList::StoreWord(std::string_view word) {
    const std::string_view stored = _texts.Store(word);
    const std::size_t length = word_text::IsAscii(word) ? word.size() : word_text::Utf16Length(word);
    _wordCounts[static_cast<int>(length)].push_back(stored);
    ++_wordCount;
    _stored.push_back(stored);
}

std::vector<std::string> WordList::FinishStoredWords() {
    std::vector<std::string> refused;
    const std::vector<std::string_view> stored = std::move(_stored);
    _stored = {};
    // The direct build sees only the stored words, so it is taken only when they are the whole
    // list. After 2 AddWord and 3 StoreWord calls the counts are 5 and 3, and the words go through
    // the pointer trie, which keeps the earlier 2.
    if (_wordCount == stored.size() && !_packed) {
        if (auto built = LetterTrie::FromSortedWords(stored)) {
            _packed = built->Minimized();
            _arena = TrieNodeArena();
            _root = nullptr;
            for (auto& [length, words] : _wordCounts) words.shrink_to_fit();
            return refused;
        }
    }
    TrieNode& root = Root();
    std::vector<bool> kept(stored.size(), true);
    for (std::size_t i = 0; i < stored.size(); ++i) {
        if (Insert(stored[i], root, &_arena) == AddWordResult::NodeFull) {
            kept[i] = false;
            refused.emplace_back(stored[i]);
        }
    }
    if (!refused.empty()) {
        // The length lists hold the stored words last, in order: those a full
        // node refused leave them.
        for (std::size_t i = stored.size(); i-- > 0;) {
            if (kept[i]) continue;
            auto& words = _wordCounts[static_cast<int>(word_text::Utf16Length(stored[i]))];
            for (auto it = words.rbegin(); it != words.rend(); ++it) {
                // Compared by address, not by spelling: each stored text has its own bytes, so
                // exactly this listing is found even when the word is listed twice.
                if (it->data() == stored[i].data()) {
                    // A reverse iterator's base() is one past its element: for the element at
                    // index 3, it.base() is index 4 and std::next(it).base() is index 3, the one
                    // to erase.
                    words.erase(std::next(it).base());
                    break;
                }
            }
            --_wordCount;
        }
        std::erase_if(_wordCounts, [](const auto& entry) { return entry.second.empty(); });
    }
    Pack();
    for (auto& [length, words] : _wordCounts) words.shrink_to_fit();
    return refused;
}

void WordList::Compact() {
    if (!_root) return;
    TrieNodeArena compacted;
    TrieNode* root = compacted.NewNode();
    TrieNode::CopyCompact(*_root, *root, compacted);
    // The old arena must live until here, as CopyCompact reads from it. Moving an arena hands over
    // its blocks without moving their bytes, so root stays valid.
    _arena = std::move(compacted);
    _root = root;
}

std::size_t WordList::MemoryBytes() const {
    // The arena holds the nodes and every child array ever made.
    std::size_t bytes = sizeof(*this) + _arena.CapacityBytes() + _texts.CapacityBytes();
    if (_packed) bytes += _packed->MemoryBytes();
    for (const auto& [length, words] : _wordCounts) bytes += words.capacity() * sizeof(std::string_view) + 64;
    return bytes;
}

}  // namespace lexiburst
