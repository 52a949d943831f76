#include "wordgrid/finder/word_finder.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "wordgrid/trie/letter_trie.h"
#include "wordgrid/words/word_text.h"

namespace lexiburst {

namespace {

// The words a search has met, each by a key of its text: a word of up to
// twelve letters a–z is its letters packed five bits each ('a' is 1, so no
// two texts share a key and none is 0), found in a small open table; any
// other text is its own key. Kept on the thread from one search to the next.
class WordKeys {
public:
    static constexpr int PackedLetters = 12;
    static constexpr std::uint32_t None = 0xFFFFFFFFu;

    // A slot is empty unless stamped by the current search, so a search
    // starts without clearing the table.
    void Clear() {
        if (++_stamp == 0) {
            std::fill(_table.begin(), _table.end(), Slot{});
            _stamp = 1;
        }
        _count = 0;
        if (!_texts.empty()) _texts.clear();
        _order.clear();
    }

    // The key of a text of trie keys; 0 when it is not a short a–z text.
    static std::uint64_t PackedKeyOf(std::u16string_view keys) {
        if (keys.size() > static_cast<std::size_t>(PackedLetters)) return 0;
        std::uint64_t key = 0;
        for (const char16_t unit : keys) {
            const unsigned letter = static_cast<unsigned>(unit) - u'a';
            if (letter >= 26) return 0;
            key = (key << 5) | (letter + 1);
        }
        return key;
    }

    // The word's index: the one it had, or `next` when it is new (fresh).
    std::uint32_t Find(std::uint64_t key, std::uint32_t next, bool& fresh) {
        std::size_t mask = _table.size() - 1;
        std::size_t at = Hash(key) & mask;
        for (;;) {
            Slot& slot = _table[at];
            if (slot.stamp != _stamp) break;
            if (slot.key == key) {
                fresh = false;
                return slot.word;
            }
            at = (at + 1) & mask;
        }
        fresh = true;
        _table[at] = {key, next, _stamp};
        _order.push_back(key);
        if (2 * ++_count > _table.size()) Grow();
        return next;
    }
    std::uint32_t Find(std::u16string_view text, std::uint32_t next, bool& fresh) {
        const auto [it, inserted] = _texts.try_emplace(std::u16string(text), next);
        fresh = inserted;
        if (inserted) _order.push_back(0);
        return it->second;
    }

    // Forgets the words from index `words` on (a walk cut short is walked
    // again); rare, so the table is laid out again from the words kept.
    void KeepFirst(std::size_t words) {
        if (_order.size() <= words) return;
        _order.resize(words);
        for (auto it = _texts.begin(); it != _texts.end();) {
            it = it->second >= words ? _texts.erase(it) : std::next(it);
        }
        if (++_stamp == 0) {
            std::fill(_table.begin(), _table.end(), Slot{});
            _stamp = 1;
        }
        _count = 0;
        for (std::size_t w = 0; w < _order.size(); ++w) {
            if (_order[w] != 0) Place(_order[w], static_cast<std::uint32_t>(w));
        }
    }

private:
    struct Slot {
        std::uint64_t key = 0;
        std::uint32_t word = 0;
        std::uint32_t stamp = 0;
    };
    static constexpr std::size_t InitialSize = 1024;

    static std::size_t Hash(std::uint64_t key) { return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 40); }
    void Place(std::uint64_t key, std::uint32_t word) {
        const std::size_t mask = _table.size() - 1;
        std::size_t at = Hash(key) & mask;
        while (_table[at].stamp == _stamp) at = (at + 1) & mask;
        _table[at] = {key, word, _stamp};
        ++_count;
    }
    [[gnu::noinline]] void Grow() {
        std::vector<Slot> old(_table.size() * 2);
        old.swap(_table);
        _count = 0;
        for (const Slot& slot : old) {
            if (slot.stamp == _stamp) Place(slot.key, slot.word);
        }
    }

    std::vector<Slot> _table = std::vector<Slot>(InitialSize);
    std::uint32_t _stamp = 0;
    std::size_t _count = 0;
    std::unordered_map<std::u16string, std::uint32_t> _texts;
    std::vector<std::uint64_t> _order;  // each word's packed key, 0 for a text key
};

WordKeys& ThreadWordKeys() {
    thread_local WordKeys keys;
    return keys;
}

}  // namespace

// Fills a WordFinderResults from inside the search. The paths' cells go into
// a buffer the thread keeps from one search to the next, already sized, so a
// match is copied in without growing a list step by step; the results take
// them in one copy when the writer goes. One writer at a time on a thread.
class WordFinderResultsWriter {
public:
    explicit WordFinderResultsWriter(WordFinderResults& results)
        : _results(results), _buffer(ThreadBuffer()), _used(results._steps.size()) {
        if (_buffer.size() < _used) _buffer.resize(_used);
        std::copy(results._steps.begin(), results._steps.end(), _buffer.begin());
    }
    ~WordFinderResultsWriter() {
        _results._steps.assign(_buffer.begin(), _buffer.begin() + static_cast<std::ptrdiff_t>(_used));
    }
    WordFinderResultsWriter(const WordFinderResultsWriter&) = delete;
    WordFinderResultsWriter& operator=(const WordFinderResultsWriter&) = delete;

    void SetGrid(int columns, std::size_t cells) {
        _results._columns = std::max(columns, 1);
        _results._cellKeyStarts.assign(cells + 1, 0);
        _results._cellKeys.reserve(cells);  // one key a cell, as a rule
    }
    void SetCellKey(std::size_t cell, char16_t key) {
        _results._cellKeyStarts[cell] = static_cast<std::uint32_t>(_results._cellKeys.size());
        _results._cellKeys.push_back(key);
        _results._cellKeyStarts[cell + 1] = static_cast<std::uint32_t>(_results._cellKeys.size());
    }
    void SetCellKeys(std::size_t cell, std::u16string_view keys) {
        _results._cellKeyStarts[cell] = static_cast<std::uint32_t>(_results._cellKeys.size());
        _results._cellKeys.append(keys);
        _results._cellKeyStarts[cell + 1] = static_cast<std::uint32_t>(_results._cellKeys.size());
    }
    void Reserve(std::size_t matches, std::size_t steps) {
        _results._starts.reserve(matches + 1);
        if (_words != WordFinderWords::NotListed) {
            // As many words as paths at most, and as many letters as cells.
            _results._wordMatches.reserve(matches);
            _results._wordStarts.reserve(matches + 1);
            _results._wordTexts.reserve(steps);
            if (_words == WordFinderWords::Listed) _results._matchWords.reserve(matches);
        }
        if (_buffer.size() < _used + steps) _buffer.resize(_used + steps);
    }
    // Called for every match: a few cells each.
    void Add(const WordFinderStep* path, int length) {
        const auto count = static_cast<std::size_t>(length);
        if (_buffer.size() - _used < count) Grow(count);
        std::copy(path, path + count, _buffer.data() + _used);
        _used += count;
        _results._starts.push_back(static_cast<std::uint32_t>(_used));
    }
    // The same from a path buffer of at least PathBlock entries: a block of
    // that many is copied whatever the path's length, with no loop whose end
    // depends on it (the walks' paths are of every length in turn, and
    // mispredicting that end was a good part of keeping a match).
    static constexpr std::size_t PathBlock = 16;
    [[gnu::always_inline]] void AddFromPathBlock(const WordFinderStep* path, int length) {
        const auto count = static_cast<std::size_t>(length);
        if (count > PathBlock) {
            Add(path, length);
            return;
        }
        if (_buffer.size() - _used < PathBlock) Grow(PathBlock);
        std::memcpy(_buffer.data() + _used, path, PathBlock * sizeof(WordFinderStep));
        _used += count;
        _results._starts.push_back(static_cast<std::uint32_t>(_used));
    }
    // Room for a path of up to PathBlock steps after the kept ones, for the
    // caller to write it in place; KeepPathBlock keeps it.
    [[gnu::always_inline]] WordFinderStep* PathBlockAtEnd() {
        if (_buffer.size() - _used < PathBlock) Grow(PathBlock);
        return _buffer.data() + _used;
    }
    [[gnu::always_inline]] void KeepPathBlock(int length) {
        _used += static_cast<std::size_t>(length);
        _results._starts.push_back(static_cast<std::uint32_t>(_used));
    }
    std::size_t Count() const { return _results.size(); }
    // Drops the matches after the first count.
    void Truncate(std::size_t count) {
        _results._starts.resize(count + 1);
        _used = _results._starts.back();
        TruncateWords(count);
    }
    void LimitReached() { _results.limitReached = true; }

    // From here on each match's word is marked as it is found (see
    // WordFinderWords).
    void ListWords(WordFinderWords words) {
        _words = words;
        if (_words == WordFinderWords::NotListed) return;
        _keys.Clear();
        if (_results._wordStarts.empty()) _results._wordStarts.push_back(0);
    }
    bool ListsWords() const { return _words != WordFinderWords::NotListed; }

    // A match of a walk over a–z cells whose text's packed key (see
    // WordKeys) the walk kept as it went; length: cells on the path.
    // Returns whether the match was kept.
    [[gnu::always_inline]] bool AddWordFromPathBlock(const WordFinderStep* path, int length, std::uint64_t packedKey) {
        if (length > WordKeys::PackedLetters) return AddWord(path, length);
        bool fresh = false;
        const auto word = _keys.Find(packedKey, static_cast<std::uint32_t>(_results._wordMatches.size()), fresh);
        return Keep<PathAt::Block>(path, length, word, fresh, packedKey);
    }
    // The same for a path the walk wrote at PathBlockAtEnd(): where it is,
    // it stays, if the match is kept. spare: room for a path too long for
    // a packed key, which is spelled from a copy.
    [[gnu::always_inline]] bool AddWordInPathBlock(int length, std::uint64_t packedKey, WordFinderStep* spare) {
        const WordFinderStep* const path = _buffer.data() + _used;
        if (length > WordKeys::PackedLetters) {
            std::copy(path, path + length, spare);
            return AddWord(spare, length);
        }
        bool fresh = false;
        const auto word = _keys.Find(packedKey, static_cast<std::uint32_t>(_results._wordMatches.size()), fresh);
        return Keep<PathAt::InPlace>(path, length, word, fresh, packedKey);
    }
    // Any match: its text spelled to find its word.
    bool AddWord(const WordFinderStep* path, int length) {
        SpellKeys(path, length, _spelled);
        bool fresh = false;
        const auto next = static_cast<std::uint32_t>(_results._wordMatches.size());
        const std::uint64_t packed = WordKeys::PackedKeyOf(_spelled);
        const auto word = packed ? _keys.Find(packed, next, fresh) : _keys.Find(_spelled, next, fresh);
        return Keep<PathAt::Anywhere>(path, length, word, fresh);
    }
    // Whatever the mode: a path, kept, its word marked when words are listed.
    void AddMatch(const WordFinderStep* path, int length) {
        if (_words == WordFinderWords::NotListed) {
            Add(path, length);
        } else {
            AddWord(path, length);
        }
    }

    // The trie keys a path spells.
    void SpellKeys(const WordFinderStep* path, int length, std::u16string& keys) const {
        keys.clear();
        for (int i = 0; i < length; ++i) {
            if (path[i].wildcardKey) {
                keys.push_back(path[i].wildcardKey);
            } else {
                keys.append(KeysOf(path[i].cell));
            }
        }
    }

    // The words listed so far, and each match's word, cut back to the first
    // `matches` matches (a walk cut short is walked again).
    void TruncateWords(std::size_t matches) {
        if (_words == WordFinderWords::NotListed) return;
        auto& words = _results._wordMatches;
        std::size_t keep = words.size();
        while (keep > 0 && words[keep - 1] >= matches) --keep;
        words.resize(keep);
        _results._wordStarts.resize(keep + 1);
        _results._wordTexts.resize(_results._wordStarts.back());
        if (_words == WordFinderWords::Listed) _results._matchWords.resize(matches);
        _keys.KeepFirst(keep);
    }

    // A search's words afterwards, from its matches' texts: for results put
    // together from several searches. EachWordOnce drops every path but the
    // first of each word.
    static void ListWordsOf(WordFinderResults& results, WordFinderWords words) {
        if (words == WordFinderWords::NotListed) return;
        WordFinderResults listed;
        listed._columns = results._columns;
        listed._cellKeys = results._cellKeys;
        listed._cellKeyStarts = results._cellKeyStarts;
        listed.limitReached = results.limitReached;
        {
            WordFinderResultsWriter out(listed);
            out.ListWords(words);
            for (std::size_t i = 0; i < results.size(); ++i) {
                const auto path = results.Path(i);
                out.AddWord(path.data(), static_cast<int>(path.size()));
            }
        }
        results = std::move(listed);
    }

    // The matches of two searches of one grid, those of first first.
    static WordFinderResults Append(WordFinderResults first, const WordFinderResults& second) {
        {
            WordFinderResultsWriter out(first);
            for (std::size_t i = 0; i < second.size(); ++i) {
                const auto path = second.Path(i);
                out.Add(path.data(), static_cast<int>(path.size()));
            }
        }
        first.limitReached = first.limitReached || second.limitReached;
        return first;
    }

    std::u16string_view KeysOf(std::size_t cell) const {
        const std::uint32_t first = _results._cellKeyStarts[cell];
        return std::u16string_view(_results._cellKeys).substr(first, _results._cellKeyStarts[cell + 1] - first);
    }

private:
    // Where a path to keep is: anywhere; in a buffer of at least PathBlock
    // entries (see AddFromPathBlock); or already where it is kept (see
    // PathBlockAtEnd).
    enum class PathAt { Anywhere, Block, InPlace };
    // packedKey: the text's packed key when the caller has it (its letters
    // are then read from it), else 0.
    template <PathAt At>
    bool Keep(const WordFinderStep* path, int length, std::uint32_t word, bool fresh, std::uint64_t packedKey = 0) {
        if (!fresh && _words == WordFinderWords::EachWordOnce) return false;
        if (fresh) {
            _results._wordMatches.push_back(static_cast<std::uint32_t>(Count()));
            if (packedKey) {
                AppendPackedText(packedKey, length);
            } else {
                AppendText(path, length);
            }
            _results._wordStarts.push_back(static_cast<std::uint32_t>(_results._wordTexts.size()));
        }
        if (_words == WordFinderWords::Listed) _results._matchWords.push_back(word);
        if constexpr (At == PathAt::Block) {
            AddFromPathBlock(path, length);
        } else if constexpr (At == PathAt::InPlace) {
            KeepPathBlock(length);
        } else {
            Add(path, length);
        }
        return true;
    }
    void AppendPackedText(std::uint64_t key, int length) {
        std::string& text = _results._wordTexts;
        const std::size_t start = text.size();
        text.resize(start + static_cast<std::size_t>(length));
        char* out = text.data() + start;
        for (int i = length; i-- > 0; key >>= 5) out[i] = static_cast<char>('a' - 1 + static_cast<int>(key & 31u));
    }
    void AppendText(const WordFinderStep* path, int length) {
        std::string& text = _results._wordTexts;
        bool ascii = true;
        const std::size_t start = text.size();
        for (int i = 0; i < length && ascii; ++i) {
            if (path[i].wildcardKey) {
                ascii = path[i].wildcardKey < 0x80;
                text.push_back(static_cast<char>(path[i].wildcardKey));
            } else {
                for (const char16_t unit : KeysOf(path[i].cell)) {
                    ascii = ascii && unit < 0x80;
                    text.push_back(static_cast<char>(unit));
                }
            }
        }
        if (ascii) return;
        text.resize(start);
        std::u16string keys;
        SpellKeys(path, length, keys);
        word_text::AppendUnits(text, keys);
    }

    [[gnu::noinline]] void Grow(std::size_t count) { _buffer.resize(std::max(_buffer.size() * 2, _used + count)); }
    static std::vector<WordFinderStep>& ThreadBuffer() {
        thread_local std::vector<WordFinderStep> buffer;
        return buffer;
    }

    WordFinderResults& _results;
    std::vector<WordFinderStep>& _buffer;
    std::size_t _used;  // steps written
    WordFinderWords _words = WordFinderWords::NotListed;
    WordKeys& _keys = ThreadWordKeys();
    std::u16string _spelled;
};

std::string WordFinderResults::Word(std::size_t match) const {
    std::u16string units;
    bool ascii = true;
    for (const WordFinderStep& step : Path(match)) {
        if (step.wildcardKey) {
            units.push_back(step.wildcardKey);
        } else {
            units.append(_cellKeys, _cellKeyStarts[step.cell], _cellKeyStarts[step.cell + 1u] - _cellKeyStarts[step.cell]);
        }
    }
    for (const char16_t unit : units) ascii = ascii && unit < 0x80;
    std::string word;
    if (ascii) {
        word.assign(units.begin(), units.end());  // the common case needs no UTF-8 encoder
    } else {
        word_text::AppendUnits(word, units);
    }
    return word;
}

WordFinderMatch WordFinderResults::Match(std::size_t match) const {
    WordFinderMatch out;
    out.word = Word(match);
    const auto path = Path(match);
    out.path.reserve(path.size());
    for (const WordFinderStep& step : path) out.path.push_back(Position(step));
    return out;
}

std::vector<WordFinderMatch> WordFinderResults::ToMatches() const {
    std::vector<WordFinderMatch> matches;
    matches.reserve(size());
    for (std::size_t i = 0; i < size(); ++i) matches.push_back(Match(i));
    return matches;
}

namespace {

// The trie keys of a cell's letter, lower-cased; none for a wildcard.
void CellKeysOf(const std::string& letter, std::u16string& keys) {
    keys.clear();
    if (letter.size() == 1 && static_cast<unsigned char>(letter[0]) < 0x80) {
        // The usual tile: one ASCII letter, lower-cased in place.
        const char c = letter[0];
        if (c != '*') keys.push_back(static_cast<char16_t>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c));
    } else if (letter.find('*') == std::string::npos) {
        word_text::ForEachUnit(word_text::ToLower(letter), [&](TrieNode::Key key) {
            keys.push_back(key);
            return true;
        });
    }
}

bool IsWildcard(const std::string& letter) {
    return letter.size() == 1 ? letter[0] == '*' : letter.find('*') != std::string::npos;
}

// Code units a path through the cell adds: 0 for a cell no path enters.
int UnitsOf(const std::string& letter, bool playable, const std::u16string& keys) {
    if (letter.empty() || !playable) return 0;
    return IsWildcard(letter) ? 1 : static_cast<int>(keys.size());
}

constexpr std::size_t MaxCells = std::numeric_limits<std::uint16_t>::max();

// The two trie forms the search walks, behind one face. Children(node)
// gives what finding several children of one node needs, loaded once.
struct NodeTrieView {
    using Node = const TrieNode*;
    static constexpr Node None = nullptr;
    struct Children {
        Node node;
        Node Find(TrieNode::Key key) const { return node->GetChild(key); }
        // This form keeps no letter set: every letter may follow.
        std::uint32_t LetterBits() const { return ~0u; }
    };
    Children ChildrenOf(Node node) const { return {node}; }
    Node Child(Node node, TrieNode::Key key) const { return node->GetChild(key); }
    void Prefetch(Node node) const { __builtin_prefetch(node); }
    bool IsEndOfWord(Node node) const { return node->IsEndOfWord; }
    bool HasChildren(Node node) const { return node->HasChildren(); }
    // Unknown without a walk of the whole trie: the board bounds the depth.
    int Height() const { return std::numeric_limits<int>::max(); }
    template <typename Visit>
    void ForEachChild(Node node, Visit&& visit) const {
        TrieNode::Key key = 0;
        const TrieNode* child = nullptr;
        for (int i = 0; i < node->ChildCount(); ++i) {
            if (!node->GetChildAt(i, key, child)) break;
            if (!visit(key, child)) return;
        }
    }
};

struct LetterTrieView {
    using Node = LetterTrie::Node;
    static constexpr Node None = LetterTrie::None;
    using Children = LetterTrie::Children;
    const LetterTrie& trie;
    Children ChildrenOf(Node node) const { return trie.ChildrenOf(node); }
    Node Child(Node node, TrieNode::Key key) const { return trie.Child(node, key); }
    void Prefetch(Node node) const { trie.Prefetch(node); }
    bool IsEndOfWord(Node node) const { return trie.IsEndOfWord(node); }
    bool HasChildren(Node node) const { return trie.HasChildren(node); }
    int Height() const { return trie.Height(); }
    template <typename Visit>
    void ForEachChild(Node node, Visit&& visit) const {
        bool going = true;
        trie.ForEachChild(node, [&](TrieNode::Key key, Node child) {
            if (going) going = visit(key, child);
        });
    }
};

// The cells next to each cell, in the order of the directions: the same for
// every board of one size, so it is laid out once and kept.
struct NeighbourTable {
    int rows = 0;
    int columns = 0;
    std::vector<WordFinderPosition> directions;
    std::vector<std::uint32_t> starts;  // cells + 1 entries
    std::vector<std::uint16_t> cells;
    // Each cell's neighbours again, one slot a direction (the slot of a
    // direction off the board pointing past it, to a cell no walk enters),
    // so a walk reads a fixed number of them without a test for where a row
    // ends, and a slot is a direction wherever the cell lies.
    std::vector<std::uint16_t> slots;  // slotCount a cell
    // The slots again, each with the bit of the slot that leads back from
    // the neighbour (bits 16 up; none when no direction leads back): a walk
    // never steps back onto the cell it came from, so it leaves that slot
    // out without reading whether the cell is free.
    std::vector<std::uint32_t> links;
    // By a direction plus one (16 entries, 0 for none), the bit of the
    // direction back: a slot is a direction, so the way back from a step is
    // the same wherever it is taken.
    std::vector<std::uint32_t> backs;
    // How far each direction moves in cell indexes: the cell a slot leads
    // to, where it leads to one, without reading the table.
    std::vector<int> moves;
    int maxNeighbours = 0;
    int slotCount = 0;  // the directions

    bool Fits(const WordFinderGrid& grid, const std::vector<WordFinderPosition>& steps) const {
        return rows == grid.rows && columns == grid.columns && directions == steps;
    }

    static std::shared_ptr<const NeighbourTable> Build(const WordFinderGrid& grid,
                                                       const std::vector<WordFinderPosition>& steps) {
        auto table = std::make_shared<NeighbourTable>();
        table->rows = grid.rows;
        table->columns = grid.columns;
        table->directions = steps;
        table->slotCount = static_cast<int>(steps.size());
        const std::size_t count = grid.letters.size();
        const std::size_t slots = steps.size();
        table->starts.reserve(count + 1);
        table->slots.assign(count * slots, static_cast<std::uint16_t>(count));
        for (const WordFinderPosition& step : steps) table->moves.push_back(step.row * grid.columns + step.column);
        for (int row = 0; row < grid.rows; ++row) {
            for (int column = 0; column < grid.columns; ++column) {
                const auto cell = static_cast<std::size_t>(grid.Index(row, column));
                table->starts.push_back(static_cast<std::uint32_t>(table->cells.size()));
                for (std::size_t d = 0; d < slots; ++d) {
                    const WordFinderPosition& step = steps[d];
                    if (!grid.Contains(row + step.row, column + step.column)) continue;
                    const auto next = static_cast<std::uint16_t>(grid.Index(row + step.row, column + step.column));
                    table->cells.push_back(next);
                    table->slots[cell * slots + d] = next;
                }
                const int neighbours = static_cast<int>(table->cells.size() - table->starts.back());
                table->maxNeighbours = std::max(table->maxNeighbours, neighbours);
            }
        }
        table->starts.push_back(static_cast<std::uint32_t>(table->cells.size()));
        table->links.assign(table->slots.begin(), table->slots.end());
        table->backs.assign(16, 0);
        for (std::size_t d = 0; d < slots && d < 15; ++d) {
            for (std::size_t back = 0; back < slots && back < 16; ++back) {
                if (steps[back].row == -steps[d].row && steps[back].column == -steps[d].column) {
                    table->backs[d + 1] = 1u << back;
                    break;
                }
            }
        }
        for (std::size_t i = 0; i < count; ++i) {
            for (std::size_t d = 0; d < slots; ++d) {
                const std::uint16_t next = table->slots[i * slots + d];
                if (next == count) continue;
                for (std::size_t back = 0; back < slots && back < 16; ++back) {
                    if (table->slots[next * slots + back] == i) {
                        table->links[i * slots + d] |= (1u << back) << 16;
                        break;
                    }
                }
            }
        }
        return table;
    }

    // The table for this grid's size and these directions; each thread keeps
    // the last few it used, boards seldom change size.
    // The table stays the thread's while a search of the thread uses it: only
    // a later call of this, on another size, lets one go.
    static const NeighbourTable* For(const WordFinderGrid& grid,
                                                     const std::vector<WordFinderPosition>& steps) {
        thread_local std::vector<std::shared_ptr<const NeighbourTable>> recent;
        for (const auto& table : recent) {
            if (table->Fits(grid, steps)) return table.get();
        }
        auto table = Build(grid, steps);
        if (recent.size() >= 4) recent.erase(recent.begin());
        recent.push_back(table);
        return recent.back().get();
    }
};

// How a search spends its caps. Exact: every match in order, until a cap
// stops it. Shared: each start cell gets its share of what is left, so what
// is kept comes from all over the board. WildcardWords: as Shared, keeping
// only paths through a wildcard and one path for each word.
enum class SearchMode { Exact, Shared, WildcardWords };

// The set bits of each 8-bit mask, lowest first, and their count: lists a
// cell's viable slots without a loop over them.
struct SlotList {
    alignas(16) std::uint16_t slots[8];
    std::uint16_t count;
};
constexpr std::array<SlotList, 256> MakeSlotLists() {
    std::array<SlotList, 256> lists{};
    for (unsigned mask = 0; mask < 256; ++mask) {
        std::uint16_t count = 0;
        for (std::uint16_t slot = 0; slot < 8; ++slot) {
            if (mask & (1u << slot)) lists[mask].slots[count++] = slot;
        }
        lists[mask].count = count;
    }
    return lists;
}
constexpr std::array<SlotList, 256> SlotLists = MakeSlotLists();

// How a level walk (from one start cell, or from all) ended: done (or
// cancelled), cut by a cap (to be walked again), or too wide for its buffers.
enum class LevelWalk { Done, Cut, TooWide };

template <typename Trie>
class GridSearch {
    using Node = typename Trie::Node;

    // What a step into a cell needs, one int per cell: its single trie key,
    // or one of these.
    static constexpr int Blocked = -1;  // unusable, or on the current path
    static constexpr int Complex = -2;  // a wildcard or a several-unit letter
    static constexpr std::uint32_t CancelCheckMask = 4095;
    static constexpr bool PackedTrie = std::is_same_v<Trie, LetterTrieView>;

public:
    GridSearch(Trie trie, const WordFinderGrid& grid, const WordFinderOptions& options,
               const std::atomic<bool>* cancelled, WordFinderResults& results, SearchMode mode = SearchMode::Exact)
        : _trie(trie), _cancelled(cancelled), _out(results), _mode(mode) {
        const std::size_t count = grid.letters.size();
        _out.SetGrid(grid.columns, count);
        _step.assign(count, Blocked);
        _units.assign(count, 0);
        long long boardUnits = 0;
        std::u16string keys;
        _wildcard.assign(count, false);
        for (std::size_t i = 0; i < count; ++i) {
            const std::string& letter = grid.letters[i];
            if (letter.size() == 1 && static_cast<unsigned char>(letter[0]) < 0x80 && letter[0] != '*') {
                // The usual tile, one ASCII letter: its key at once.
                const char c = letter[0];
                const auto key = static_cast<char16_t>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
                _out.SetCellKey(i, key);
                if (!grid.playable[i]) continue;
                _units[i] = 1;
                ++boardUnits;
                ++_startCells;
                _step[i] = key;
                continue;
            }
            CellKeysOf(letter, keys);
            _out.SetCellKeys(i, keys);
            _units[i] = UnitsOf(letter, grid.playable[i], keys);
            if (_units[i] == 0) continue;
            _wildcard[i] = IsWildcard(letter);
            boardUnits += _units[i];
            ++_startCells;
            _step[i] = (!_wildcard[i] && keys.size() == 1) ? static_cast<int>(keys[0]) : Complex;
        }

        _neighbourTable = NeighbourTable::For(grid, options.directions);
        _neighbourStarts = _neighbourTable->starts.data();
        _neighbours = _neighbourTable->cells.data();
        _maxNeighbours = _neighbourTable->maxNeighbours;
        _slotCount = _neighbourTable->slotCount;
        // A cell more than the board, with no neighbours' letters, for the
        // padding of the neighbour slots to point to.
        _neighbourLetters.resize(count + 1);
        _neighbourLetters[count] = 0;
        // One more cell than the board, never free: what the padding of the
        // neighbour slots points to.
        _cellBit.assign(count + 1, 0);
        _plainNeighbours.resize(count);
        _plainBoard = PackedTrie;
        {
            // Through plain pointers: a store through one of the tables'
            // references may, for all the compiler knows, change where the
            // others point, and it would read them again at every cell.
            const int* const step = _step.data();
            std::uint32_t* const cellBit = _cellBit.data();
            std::uint32_t* const neighbourLetters = _neighbourLetters.data();
            std::uint8_t* const plainNeighbours = _plainNeighbours.data();
            bool plainBoard = _plainBoard;
            for (std::size_t i = 0; i < count; ++i) {
                plainBoard = plainBoard && step[i] != Complex;
                const unsigned letter = static_cast<unsigned>(step[i]) - u'a';
                if (step[i] >= 0 && letter < LetterTrie::Letters) cellBit[i] = 1u << letter;
            }
            // The pruned walk keeps a cell's slots in bit masks of 16.
            _plainBoard = plainBoard && _slotCount <= 16;
            if (_plainBoard) {
                // Every neighbour a letter (one the packed trie can hold, or
                // none) or blocked: each slot's letter bit, what the pruned
                // walk tests a neighbour's letter against without reading
                // the cell, from rows of one length (the padding points past
                // the board, to a cell with no letter), so no loop ends where
                // a row does.
                const std::size_t slotCount = static_cast<std::size_t>(_slotCount);
                const std::uint16_t* const slotCells = _neighbourTable->slots.data();
                _slotBits.resize(count * slotCount);
                std::uint32_t* const slotBits = _slotBits.data();
                for (std::size_t i = 0; i < count; ++i) {
                    std::uint32_t letters = 0;
                    for (std::size_t k = 0; k < slotCount; ++k) {
                        const std::uint32_t bit = cellBit[slotCells[i * slotCount + k]];
                        slotBits[i * slotCount + k] = bit;
                        letters |= bit;
                    }
                    neighbourLetters[i] = letters;
                    plainNeighbours[i] = 1;
                }
            } else {
                // The letters the neighbours of each cell hold, so a text no
                // neighbour can continue ends at once; and which cells have
                // only single-letter (or no) neighbours, whose steps need no
                // branch.
                for (std::size_t i = 0; i < count; ++i) {
                    std::uint32_t letters = 0;
                    bool plain = true;
                    for (std::uint32_t n = _neighbourStarts[i]; n < _neighbourStarts[i + 1]; ++n) {
                        const int next = step[_neighbours[n]];
                        letters |= LetterBit(next);
                        plain = plain && next != Complex;
                    }
                    neighbourLetters[i] = letters;
                    plainNeighbours[i] = plain;
                }
            }
        }
        // Words are marked in the search that keeps what the caller gets;
        // a search cut by its caps lists them afterwards. The search for
        // one path through wildcards for each word tells words apart by
        // their texts.
        _out.ListWords(mode == SearchMode::Exact           ? options.words
                       : mode == SearchMode::WildcardWords ? WordFinderWords::EachWordOnce
                                                           : WordFinderWords::NotListed);

        // No text is longer than the board's letters spell or the trie's
        // longest word, whatever the options ask.
        const long long cap = std::min<long long>(boardUnits, _trie.Height());
        _maxLength = static_cast<int>(std::clamp<long long>(options.maxWordLength, 0, cap));
        _lengthOk.assign(static_cast<std::size_t>(_maxLength) + 1, 0);
        for (int length = std::max(options.minWordLength, 0); length <= _maxLength; ++length) {
            const auto& banned = options.bannedWordLengths;
            _lengthOk[static_cast<std::size_t>(length)] = std::find(banned.begin(), banned.end(), length) == banned.end();
        }
        _path.resize(std::max<std::size_t>(static_cast<std::size_t>(_maxLength) + 1, WordFinderResultsWriter::PathBlock));
        _frames.resize(static_cast<std::size_t>(_maxLength) + 1);
        // A plain board takes the pruned walk, and the steps of the others
        // only when a cap stops it.
        if (_plainBoard) {
            _prunedNexts.resize((static_cast<std::size_t>(_maxLength) + 1) * static_cast<std::size_t>(_slotCount));
            // The level-by-level walk keeps a path's cells in one 64-bit
            // mask and its place in the depth-first order in 4 bits a step.
            _levelWalk = count <= 64 && _slotCount <= 15 && _maxLength <= MaxLevelLength;
            if (_levelWalk) PrepareLevelWalk();
        } else {
            ReserveNexts();
        }
        _maxMatches = static_cast<std::size_t>(std::max(options.maxMatches, 0));
        _maxSteps = std::max<long long>(options.maxSteps, 0);
        // About what a board of ordinary letters holds (a 5 x 5 board about
        // 170 paths of four or five cells, an 8 x 8 one about 630), so the
        // lists seldom move.
        _out.Reserve(std::max<std::size_t>(256, count * 12), std::max<std::size_t>(1024, count * 56));
    }

    void PrepareLevelWalk() {
        if (_levelPaths.size() < 2 * LevelWidth) {
            _levelPaths.resize(2 * LevelWidth);
            _levelFound.resize(LevelFound);
            _levelSorted.resize(LevelFound);
            // Every slot of every path of a length, and a store of 8 past.
            _levelPairs.resize(LevelWidth * 8 + 8);
        }
        const std::vector<std::uint16_t>& slots = _neighbourTable->slots;
        _levelSlots.resize(slots.size());
        const std::uint32_t* const slotBits = _slotBits.data();
        const std::uint32_t* const neighbourLetters = _neighbourLetters.data();
        LevelSlot* const levelSlots = _levelSlots.data();
        for (std::size_t i = 0; i < slots.size(); ++i) {
            const std::uint32_t cell = slots[i];
            // A slot with no letter (padding among them) is never tried,
            // so what else it holds is never read.
            levelSlots[i] = LevelSlot{std::uint64_t{1} << (cell & 63u), slotBits[i],
                                      (neighbourLetters[cell] & LetterMask) | (cell << CellShift)};
        }
    }

    void ReserveNexts() {
        // Rows as long as the slot rows: no cell has more neighbours.
        _nexts.resize((static_cast<std::size_t>(_maxLength) + 1) * static_cast<std::size_t>(_slotCount));
    }

    // The letter-set bit of a step: one bit for a–z, every bit for a cell
    // that may continue with anything, none for a blocked cell.
    static std::uint32_t LetterBit(int step) {
        if (step == Blocked) return 0;
        const unsigned letter = static_cast<unsigned>(step) - u'a';
        return (step >= 0 && letter < 26) ? (1u << letter) : ~0u;
    }

    bool Cancelled() const { return _cancelled && _cancelled->load(std::memory_order_relaxed); }

    // False when cancelled.
    bool Run(Node root) {
        // A longest length below one letter (asked for, or all a board of
        // blocked cells or an empty trie allows) spells nothing; the walks
        // below take at least one step and size their stacks by it.
        if (_maxLength < 1) return true;
        const int count = static_cast<int>(_step.size());
        if constexpr (PackedTrie) {
            if (_levelWalk && _mode == SearchMode::Exact) {
                // Every start cell at once, one length at a time: where no
                // cap is reached the matches are those of the walks from
                // each start cell in turn, and no cap is split between them.
                if (Cancelled()) return false;
                std::uint16_t starts[64];
                std::size_t startCount = 0;
                for (int index = 0; index < count; ++index) {
                    if (_step[index] != Blocked) starts[startCount++] = static_cast<std::uint16_t>(index);
                }
                _matchLimit = _maxMatches;
                _stepLimit = _maxSteps;
                if (WalkLevelsAsFastAsTheMachineCan(starts, startCount, root) == LevelWalk::Done) {
                    return !_wasCancelled && !Cancelled();
                }
                // Walked again one start cell at a time, where a cap falls
                // between them.
                _out.Truncate(0);
                _steps = 0;
            }
        }
        long long startCellsLeft = _startCells;
        for (int index = 0; index < count; ++index) {
            if (Cancelled()) return false;
            if (_step[index] == Blocked) continue;
            // Each start cell gets its share of the matches and the work left.
            const std::size_t matchesLeft = _maxMatches - std::min(_maxMatches, _out.Count());
            const long long stepsLeft = _maxSteps - std::min(_maxSteps, _steps);
            if (_mode == SearchMode::Exact) {
                // All that is left, with no division at every start cell.
                _matchLimit = _out.Count() + matchesLeft;
                _stepLimit = _steps + stepsLeft;
            } else {
                const long long shares = startCellsLeft;
                _matchLimit = _out.Count() +
                              static_cast<std::size_t>((static_cast<long long>(matchesLeft) + shares - 1) / shares);
                _stepLimit = _steps + (stepsLeft + shares - 1) / shares;
            }
            --startCellsLeft;
            _halted = false;
            if constexpr (PackedTrie) {
                if (_plainBoard) {
                    // The pruned walk counts the same steps but not in the
                    // same order, so where a cap stops it the start cell is
                    // walked again step by step, to stop exactly where the
                    // plain walk does.
                    const std::size_t matchesBefore = _out.Count();
                    const long long stepsBefore = _steps;
                    const auto start = static_cast<std::uint16_t>(index);
                    LevelWalk walked = _levelWalk ? WalkLevelsAsFastAsTheMachineCan(&start, 1, root) : LevelWalk::TooWide;
                    if (walked == LevelWalk::TooWide) {
                        walked = WalkPrunedAsFastAsTheMachineCan(index, root) ? LevelWalk::Done : LevelWalk::Cut;
                    }
                    if (walked == LevelWalk::Cut) {
                        _out.Truncate(matchesBefore);
                        _steps = stepsBefore;
                        ReserveNexts();
                        WalkPlain(index, root);
                    }
                } else {
                    Step(index, root, 0, 0);
                }
            } else {
                Step(index, root, 0, 0);
            }
            if (_halted && !_wasCancelled) _out.LimitReached();
            if (_wasCancelled) return false;
        }
        return !Cancelled();
    }

private:
    // WalkPlain's search without entering a cell that can neither end a
    // word nor lead on: most of the cells a plain walk enters are such dead
    // ends, and each costs a frame pushed and popped with branches no
    // predictor learns. A step's trie node is read when the step is found,
    // so whether it leads anywhere is known before it is taken. The cells
    // left out are still counted as steps (when they are found rather than
    // when the plain walk would enter them). False when a cap on matches or
    // steps is reached: the caller then walks the cell again with WalkPlain.
    template <bool HardwareCount, bool ListWords>
    [[gnu::always_inline]] inline bool WalkPruned(int start, Node root) {
        const Node first = _trie.Child(root, static_cast<TrieNode::Key>(_step[start]));
        if (first == Trie::None) return true;
        std::uint32_t* const cellBit = _cellBit.data();
        const std::uint8_t* const lengthOk = _lengthOk.data();
        const std::uint32_t* const neighbourLetters = _neighbourLetters.data();
        const std::uint32_t* const linkRows = _neighbourTable->links.data();
        const std::uint32_t* const slotBitRows = _slotBits.data();
        PrunedNext* const nextRows = _prunedNexts.data();
        WordFinderStep* const path = _path.data();
        Frame* const frames = _frames.data();
        const std::size_t slotCount = static_cast<std::size_t>(_slotCount);
        const int maxLength = _maxLength;
        const long long stepLimit = _stepLimit;
        const std::size_t matchLimit = _matchLimit;
        const bool keepMatches = _mode != SearchMode::WildcardWords;
        // The matches kept so far, counted here: only this walk adds any,
        // and reading the list's size is a load through the writer each time.
        std::size_t matches = _out.Count();
        long long steps = _steps + 1;
        if (steps >= stepLimit) return false;
        if ((steps & CancelCheckMask) == 0 && Cancelled()) return Cancel();
        int depth = 0;
        int cell = start;
        PrunedNext here{};
        {
            const auto children = _trie.ChildrenOf(first);
            here = {static_cast<std::uint32_t>(_trie.IsEndOfWord(first) & (lengthOk[1] != 0)), children.bits,
                    children.first, static_cast<std::uint32_t>(start)};
        }
        const auto keep = [&](int length, std::uint64_t key) __attribute__((always_inline)) {
            if constexpr (ListWords) {
                matches += _out.AddWordFromPathBlock(path, length, key) ? 1 : 0;
            } else {
                (void)key;
                _out.AddFromPathBlock(path, length);
                ++matches;
            }
        };
        for (;;) {
            Frame& frame = frames[depth];
            frame.cell = cell;
            frame.bit = cellBit[cell];
            frame.count = 0;
            frame.next = 0;
            if constexpr (ListWords) {
                frame.key = (depth ? frames[depth - 1].key << 5 : 0) |
                            static_cast<std::uint64_t>(__builtin_ctz(frame.bit) + 1);
            }
            cellBit[cell] = 0;
            path[depth] = {static_cast<std::uint16_t>(cell), 0};
            const int length = depth + 1;
            if (here.word) {
                if (matches >= matchLimit) return Restore(depth);
                if (keepMatches) keep(length, frame.key);
            }
            const std::uint32_t bits = here.bits;
            if (length != maxLength && (bits & neighbourLetters[cell])) {
                const std::uint32_t* links = linkRows + static_cast<std::size_t>(cell) * slotCount;
                // The neighbours whose letter continues the text, from the
                // board's letters (read once a board): the cell stepped from
                // is left out, any other cell of the path is found taken
                // below, where its letter is read anyway.
                unsigned viable = 0;
                if (slotCount == 8) {
                    viable = ViableOfEight(slotBitRows + static_cast<std::size_t>(cell) * 8, bits);
                } else {
                    const std::uint32_t* slotBits = slotBitRows + static_cast<std::size_t>(cell) * slotCount;
                    for (std::size_t k = 0; k < slotCount; ++k)
                        viable |= static_cast<unsigned>((slotBits[k] & bits) != 0) << k;
                }
                viable &= ~(here.cell >> 16);
                const long long before = steps;
                PrunedNext* nexts = nextRows + static_cast<std::size_t>(length) * slotCount;
                const std::uint32_t wordOk = lengthOk[length + 1] != 0;
                const bool canGoOn = length + 1 != maxLength;
                int count = 0;
                while (viable) {
                    const std::uint32_t link = links[__builtin_ctz(viable)];
                    viable &= viable - 1;
                    const std::uint32_t next = link & 0xFFFFu;
                    // 0 for a cell the path has taken: then nothing is kept,
                    // and the node read is the first child, always there.
                    const std::uint32_t letter = cellBit[next] & bits;
                    const std::uint32_t free = letter != 0;
                    steps += free;
                    Node child;
                    if constexpr (HardwareCount) {
                        child = here.first + static_cast<Node>(__builtin_popcount(bits & (letter - free)));
                    } else {
                        child = LetterTrie::Children{bits, here.first}.At(letter | (free ^ 1u));
                    }
                    const auto grandchildren = _trie.ChildrenOf(child);
                    const std::uint32_t word = _trie.IsEndOfWord(child) & wordOk;
                    const bool goesOn = canGoOn & ((grandchildren.bits & neighbourLetters[next]) != 0);
                    // Its children are what the step reads next: fetched
                    // now, the wait overlaps the rest of this gathering.
                    _trie.Prefetch(grandchildren.bits ? grandchildren.first : child);
                    // word: 1 for a word the text goes on from, 3 for one it
                    // cannot (taken without entering the cell).
                    nexts[count] = {word | (word << static_cast<int>(!goesOn)), grandchildren.bits, grandchildren.first,
                                    link};
                    count += static_cast<int>((word | static_cast<std::uint32_t>(goesOn)) & free);
                }
                if (steps >= stepLimit) return Restore(depth);
                if (((steps ^ before) & ~static_cast<long long>(CancelCheckMask)) && Cancelled()) {
                    Restore(depth);
                    return Cancel();
                }
                frame.count = count;
            }
            for (;;) {
                Frame& top = frames[depth];
                if (top.next < top.count) {
                    here = nextRows[static_cast<std::size_t>(depth + 1) * slotCount + static_cast<std::size_t>(top.next++)];
                    const std::uint32_t nextCell = here.cell & 0xFFFFu;
                    if (here.word == 3) {
                        // A word that ends the text: kept, the cell never taken.
                        if (matches >= matchLimit) return Restore(depth);
                        path[depth + 1] = {static_cast<std::uint16_t>(nextCell), 0};
                        if (keepMatches) {
                            std::uint64_t key = 0;
                            if constexpr (ListWords) {
                                key = (top.key << 5) | static_cast<std::uint64_t>(__builtin_ctz(cellBit[nextCell]) + 1);
                            }
                            keep(depth + 2, key);
                        }
                        continue;
                    }
                    cell = static_cast<int>(nextCell);
                    ++depth;
                    break;
                }
                cellBit[top.cell] = top.bit;
                if (depth == 0) {
                    _steps = steps;
                    return true;
                }
                --depth;
            }
        }
    }

    // The pruned walk's search from the given start cells, one length of
    // text at a time: every path of one length is extended before any
    // longer one. The depth-first walk enters one cell after another, each
    // step waiting on the trie read before it; here the reads of all the
    // paths of a length are independent, and they overlap. A path's cells
    // are a bit mask, so no cell is taken and given back. Each path carries
    // its start cell and the neighbour slots it stepped through (4 bits a
    // step): the depth-first walk takes a cell's neighbours in slot order
    // and keeps a word before the longer ones through it, so the matches,
    // sorted by start cell and then by their slots with the first step
    // highest, come in exactly the order of the depth-first walks from each
    // start cell in turn. Steps and caps count as there. TooWide, before
    // anything is kept or counted, when a length holds more paths than the
    // buffers: the depth-first walk then serves.
    template <bool HardwareCount, bool ListWords, std::size_t FixedSlots>
    [[gnu::always_inline]] inline LevelWalk WalkLevels(const std::uint16_t* starts, std::size_t startCount, Node root) {
        const LetterTrie& trie = _trie.trie;
        const std::uint8_t* const lengthOk = _lengthOk.data();
        const LevelSlot* const slotRows = _levelSlots.data();
        const std::uint32_t* const slotBitRows = _slotBits.data();
        const std::uint32_t* const neighbourLetters = _neighbourLetters.data();
        const std::size_t slotCount = FixedSlots ? FixedSlots : static_cast<std::size_t>(_slotCount);
        const int maxLength = _maxLength;
        LevelPath* paths = _levelPaths.data();
        LevelPath* longer = paths + LevelWidth;
        std::uint64_t* const found = _levelFound.data();
        std::uint64_t* foundEnd = found;
        // Where the matches of each length end: each length's come in order.
        std::uint32_t lengthEnds[MaxLevelLength + 1];
        std::size_t lengths = 0;
        std::uint32_t* const pairs = _levelPairs.data();
        // By a step's 4 bits, the slot that leads back from where it went.
        const std::uint32_t* const backs = _neighbourTable->backs.data();
        long long steps = _steps;
        std::size_t width = 0;
        for (std::size_t s = 0; s < startCount; ++s) {
            const std::uint32_t start = starts[s];
            const Node first = trie.Child(root, static_cast<TrieNode::Key>(_step[start]));
            if (first == Trie::None) continue;
            ++steps;
            const std::uint32_t bits = trie.NodeBits(first);
            const std::uint64_t order = static_cast<std::uint64_t>(start) << StartShift;
            *foundEnd = order;
            foundEnd += (bits >> 31) & (lengthOk[1] != 0);
            paths[width] = {std::uint64_t{1} << start, order, trie.ChildrenOf(first).first,
                            (bits & LetterMask) | (start << CellShift)};
            width += (maxLength > 1) & ((bits & neighbourLetters[start] & LetterMask) != 0);
        }
        lengthEnds[lengths++] = static_cast<std::uint32_t>(foundEnd - found);
        if (steps >= _stepLimit) return LevelWalk::Cut;
        if (Cancelled()) return CancelLevels();
        // Paths of `length` cells, each extended by one.
        for (int length = 1; width > 0; ++length) {
            // Of a longer path's trie node, the end-of-word bit where its
            // text may be a word, and the letter bits where it may go on.
            const std::uint32_t keep =
                (lengthOk[length + 1] != 0 ? EndOfWordBit : 0u) | (length + 1 != maxLength ? LetterMask : 0u);
            const long long before = steps;
            // Where the new step goes in an order, and where the last one
            // is (none at the start: the 4 bits above the steps are 0).
            // With the first step highest, orders of any length compare
            // as the depth-first walk meets them.
            const int stepShift = StepBitCount - 4 * length;
            const int lastShift = stepShift + 4;
            // The new step by its 4 bits, in its place.
            std::uint64_t stepOf[16];
            for (std::uint64_t k = 0; k <= slotCount; ++k) stepOf[k] = k << stepShift;
            // First every (path, slot) pair to try, listed without a branch
            // for each path: how many slots a path has is as unpredictable
            // as anything on the board, and a loop over them per path
            // mispredicted its end every time.
            std::uint32_t* pairsEnd = pairs;
            for (std::size_t p = 0; p < width; ++p) {
                const LevelPath& at = paths[p];
                const std::uint32_t cell = at.bits >> CellShift;
                const std::uint32_t bits = at.bits & LetterMask;
                unsigned viable = 0;
                if (slotCount == 8) {
                    viable = ViableOfEight(slotBitRows + cell * 8, bits);
                } else {
                    const std::uint32_t* const letters = slotBitRows + cell * slotCount;
                    for (std::size_t k = 0; k < slotCount; ++k)
                        viable |= static_cast<unsigned>((letters[k] & bits) != 0) << k;
                }
                // The cell stepped from is taken: its slot is not tried.
                viable &= ~backs[(at.order >> lastShift) & 15u];
                pairsEnd = ListPairs(pairsEnd,
                                     static_cast<std::uint32_t>((p << PairPathShift) | (1u << PairSlotShift) | (cell * slotCount)),
                                     viable, slotCount);
            }
            const auto pairCount = static_cast<std::size_t>(pairsEnd - pairs);
            if (pairCount > LevelWidth || static_cast<std::size_t>(foundEnd - found) + pairCount > LevelFound) {
                return LevelWalk::TooWide;
            }
            LevelPath* longerEnd = longer;
            for (const std::uint32_t* next = pairs; next != pairsEnd; ++next) {
                const std::uint32_t pair = *next;
                const LevelPath& at = paths[pair >> PairPathShift];
                const LevelSlot& slot = slotRows[pair & PairRowMask];
                const std::uint32_t free = (at.taken & slot.cellMask) == 0;
                steps += free;
                // A taken cell is read as a node with nothing to keep.
                const std::uint32_t ifFree = 0u - free;
                // The letter's bit less one holds no cell bits.
                Node child;
                if constexpr (HardwareCount) {
                    child = at.first + static_cast<Node>(__builtin_popcount(at.bits & (slot.letter - 1u)));
                } else {
                    child = LetterTrie::Children{at.bits & LetterMask, at.first}.At(slot.letter);
                }
                const std::uint32_t childBits = trie.NodeBits(child);
                const std::uint32_t kept = childBits & keep & ifFree;
                const std::uint32_t word = kept >> 31;
                const std::uint32_t goesOn = (kept & slot.lettersNext & LetterMask) != 0;
                const std::uint64_t order = at.order | stepOf[(pair >> PairSlotShift) & 15u];
                *longerEnd = {at.taken | slot.cellMask, order, trie.ChildrenOf(child).first,
                              (childBits & LetterMask) | (slot.lettersNext & ~LetterMask)};
                longerEnd += goesOn;
                *foundEnd = order;
                foundEnd += word;
            }
            lengthEnds[lengths++] = static_cast<std::uint32_t>(foundEnd - found);
            if (steps >= _stepLimit) return LevelWalk::Cut;
            if (((steps ^ before) & ~static_cast<long long>(CancelCheckMask)) && Cancelled()) return CancelLevels();
            width = static_cast<std::size_t>(longerEnd - longer);
            std::swap(paths, longer);
        }

        // Sorted by start cell, then by steps, the matches come as the
        // depth-first walks find them.
        const std::size_t foundCount = static_cast<std::size_t>(foundEnd - found);
        std::size_t matches = _out.Count();
        const std::size_t matchLimit = _matchLimit;
        _steps = steps;
        if (foundCount == 0) return LevelWalk::Done;
        if (matches >= matchLimit) return LevelWalk::Cut;
        if (_mode == SearchMode::WildcardWords) return LevelWalk::Done;  // no path on letters alone is kept
        // Each plain path kept counts, and a cut walk is walked again, so a
        // cap the paths would pass is known before any is written.
        if (!ListWords && matches + foundCount > matchLimit) return LevelWalk::Cut;
        const std::uint64_t* const sorted = MergeLengths(found, lengthEnds, lengths);
        const std::uint32_t* const cellBit = _cellBit.data();
        WordFinderStep* const spare = _path.data();
        // A step's slot is its direction, so its cell is the one before
        // moved by that direction: no table read waits on the cell before.
        // By a key's 4 bits: none for 0, past a path's last step.
        int moves[16] = {};
        for (std::size_t k = 0; k < slotCount; ++k) moves[k + 1] = _neighbourTable->moves[k];
        for (std::size_t f = 0; f < foundCount; ++f) {
            if (ListWords && matches >= matchLimit) return LevelWalk::Cut;
            const std::uint64_t key = sorted[f];
            // Each path is written where it is kept, with room for the
            // longest (a word's is kept only when the mode keeps it).
            WordFinderStep* const path = _out.PathBlockAtEnd();
            const std::uint64_t stepsOf = key & StepBits;
            // The steps end at the lowest 4 bits in use.
            const int length =
                1 + ((StepBitCount - (__builtin_ctzll(stepsOf | (std::uint64_t{1} << StepBitCount)) & ~3)) >> 2);
            int cell = static_cast<int>(key >> StartShift);
            path[0] = {static_cast<std::uint16_t>(cell), 0};
            std::uint64_t text = static_cast<std::uint64_t>(__builtin_ctz(cellBit[cell]) + 1);
            // The usual paths' steps, whatever their length, with no loop
            // whose end is the path's (past it a step stays put, and its
            // letter is not taken); a longer path's rest after them.
            const auto stepTo = [&](int i) __attribute__((always_inline)) {
                const auto slot = static_cast<unsigned>(stepsOf >> (StepBitCount - 4 * i)) & 15u;
                cell += moves[slot];
                path[i] = {static_cast<std::uint16_t>(cell), 0};
                if constexpr (ListWords) {
                    const std::uint64_t longer = (text << 5) | static_cast<std::uint64_t>(__builtin_ctz(cellBit[cell]) + 1);
                    text = slot ? longer : text;
                }
            };
            stepTo(1);
            stepTo(2);
            stepTo(3);
            stepTo(4);
            stepTo(5);
            stepTo(6);
            stepTo(7);
            if (length > 8) {
                for (int i = 8; i < length; ++i) stepTo(i);
            }
            if constexpr (ListWords) {
                matches += _out.AddWordInPathBlock(length, text, spare) ? 1 : 0;
            } else {
                _out.KeepPathBlock(length);
            }
        }
        return LevelWalk::Done;
    }

    // The found keys in order, from runs that are each in order: the paths
    // of a length are extended in order, each by its slots in turn, so the
    // matches of one length come sorted. ends: where each run ends. The
    // runs are merged in pairs, between the found keys and a second buffer,
    // until one is left.
    const std::uint64_t* MergeLengths(std::uint64_t* found, const std::uint32_t* ends, std::size_t runs) {
        std::uint32_t bounds[MaxLevelLength + 2];
        std::size_t count = 0;
        bounds[0] = 0;
        for (std::size_t r = 0; r < runs; ++r) {
            // Empty runs left out.
            bounds[count + 1] = ends[r];
            count += ends[r] != bounds[count];
        }
        std::uint64_t* from = found;
        std::uint64_t* to = _levelSorted.data();
        while (count > 1) {
            std::size_t merged = 0;
            std::size_t r = 0;
            for (; r + 1 < count; r += 2) {
                MergeRuns(from + bounds[r], from + bounds[r + 1], from + bounds[r + 2], to + bounds[r]);
                bounds[++merged] = bounds[r + 2];
            }
            if (r < count) {
                std::copy(from + bounds[r], from + bounds[r + 1], to + bounds[r]);
                bounds[++merged] = bounds[r + 1];
            }
            count = merged;
            std::swap(from, to);
        }
        return from;
    }

    // Merges the sorted runs [a, middle) and [middle, end) into out, with
    // no branch on which key is the smaller: whose key goes next is as hard
    // to predict as the board.
    static void MergeRuns(const std::uint64_t* a, const std::uint64_t* middle, const std::uint64_t* end, std::uint64_t* out) {
        const std::uint64_t* b = middle;
        while (a != middle && b != end) {
            const std::uint64_t x = *a;
            const std::uint64_t y = *b;
            const bool second = y < x;
            *out++ = second ? y : x;
            a += !second;
            b += second;
        }
        out = std::copy(a, middle, out);
        std::copy(b, end, out);
    }

    // Appends a pair for each slot k in viable: base (the path's index
    // from PairPathShift up, and its cell's first slot row) plus k, and k
    // again from PairSlotShift up. Up to 8 slots in one store of all 8.
    [[gnu::always_inline]] static std::uint32_t* ListPairs(std::uint32_t* out, std::uint32_t base, unsigned viable,
                                                           std::size_t slotCount) {
        constexpr std::uint32_t Both = (1u << PairSlotShift) + 1u;
        if (slotCount <= 8) {
            const SlotList& list = SlotLists[viable];
#if defined(__SSE2__)
            const __m128i slots = _mm_load_si128(reinterpret_cast<const __m128i*>(list.slots));
            const __m128i bases = _mm_set1_epi32(static_cast<int>(base));
            const __m128i zero = _mm_setzero_si128();
            const __m128i low = _mm_unpacklo_epi16(slots, zero);
            const __m128i high = _mm_unpackhi_epi16(slots, zero);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out),
                             _mm_add_epi32(_mm_add_epi32(_mm_slli_epi32(low, PairSlotShift), low), bases));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 4),
                             _mm_add_epi32(_mm_add_epi32(_mm_slli_epi32(high, PairSlotShift), high), bases));
#else
            for (int i = 0; i < 8; ++i) out[i] = base + list.slots[i] * Both;
#endif
            return out + list.count;
        }
        while (viable) {
            *out++ = base + static_cast<unsigned>(__builtin_ctz(viable)) * Both;
            viable &= viable - 1;
        }
        return out;
    }

    LevelWalk CancelLevels() {
        Cancel();
        return LevelWalk::Done;
    }

    LevelWalk WalkLevelsAsFastAsTheMachineCan(const std::uint16_t* starts, std::size_t startCount, Node root) {
        static const bool hardwareCount = __builtin_cpu_supports("popcnt");
        // The usual eight neighbours get a walk of their own, its slot
        // rows indexed without a multiplication.
        const bool eight = _slotCount == 8;
        if (_out.ListsWords()) {
            if (hardwareCount) return eight ? WalkLevelsCountingInHardware<true, 8>(starts, startCount, root)
                                            : WalkLevelsCountingInHardware<true, 0>(starts, startCount, root);
            return eight ? WalkLevels<false, true, 8>(starts, startCount, root) : WalkLevels<false, true, 0>(starts, startCount, root);
        }
        if (hardwareCount) return eight ? WalkLevelsCountingInHardware<false, 8>(starts, startCount, root)
                                        : WalkLevelsCountingInHardware<false, 0>(starts, startCount, root);
        return eight ? WalkLevels<false, false, 8>(starts, startCount, root) : WalkLevels<false, false, 0>(starts, startCount, root);
    }
    template <bool ListWords, std::size_t FixedSlots>
    [[gnu::target("popcnt")]] [[gnu::noinline]] LevelWalk WalkLevelsCountingInHardware(const std::uint16_t* starts,
                                                                                       std::size_t startCount, Node root) {
        return WalkLevels<true, ListWords, FixedSlots>(starts, startCount, root);
    }

    // Which of a cell's eight neighbours hold a letter of `bits`, a bit per
    // slot, from one row of the board's slot letters: all eight tested at
    // once where the machine has vector instructions.
    [[gnu::always_inline]] static unsigned ViableOfEight(const std::uint32_t* slotBits, std::uint32_t bits) {
#if defined(__SSE2__)
        const __m128i letters = _mm_set1_epi32(static_cast<int>(bits));
        const __m128i zero = _mm_setzero_si128();
        const __m128i low = _mm_cmpeq_epi32(_mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(slotBits)), letters), zero);
        const __m128i high =
            _mm_cmpeq_epi32(_mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(slotBits + 4)), letters), zero);
        const __m128i none = _mm_packs_epi16(_mm_packs_epi32(low, high), zero);
        return ~static_cast<unsigned>(_mm_movemask_epi8(none)) & 0xFFu;
#else
        unsigned viable = 0;
        for (int k = 0; k < 8; ++k) viable |= static_cast<unsigned>((slotBits[k] & bits) != 0) << k;
        return viable;
#endif
    }

    // The walk finds a step's trie node by counting the bits below its
    // letter, once for every step it takes: the machine's own bit count (not
    // in the baseline instruction set the build targets, so chosen when the
    // program runs) shortens the wait before each node is read.
    bool WalkPrunedAsFastAsTheMachineCan(int start, Node root) {
        static const bool hardwareCount = __builtin_cpu_supports("popcnt");
        if (_out.ListsWords()) {
            return hardwareCount ? WalkPrunedCountingInHardware<true>(start, root) : WalkPruned<false, true>(start, root);
        }
        return hardwareCount ? WalkPrunedCountingInHardware<false>(start, root) : WalkPruned<false, false>(start, root);
    }
    template <bool ListWords>
    [[gnu::target("popcnt")]] [[gnu::noinline]] bool WalkPrunedCountingInHardware(int start, Node root) {
        return WalkPruned<true, ListWords>(start, root);
    }

    // Frees the cells of the path up to depth; false, for a walk cut short.
    bool Restore(int depth) {
        for (int d = depth; d >= 0; --d) _cellBit[static_cast<std::size_t>(_frames[d].cell)] = _frames[d].bit;
        return false;
    }
    bool Cancel() {
        _wasCancelled = true;
        _halted = true;
        return true;
    }

    // The search from one start cell on a board of single a–z letters (and
    // blocked cells) in the packed trie: the same steps, in the same order,
    // with the same caps, as Step, Enter and Visit below, but as a loop over
    // a stack of frames rather than calls. The walk is what a search spends
    // its time on, and a call per cell entered (with its registers saved and
    // restored, and the search's state read again from memory) was a good
    // part of it.
    void WalkPlain(int start, Node root) {
        const Node first = _trie.Child(root, static_cast<TrieNode::Key>(_step[start]));
        if (first == Trie::None) return;
        // The walk's state in locals: stores into the cell bits could alias
        // the members, which would then be read again at every step.
        std::uint32_t* const cellBit = _cellBit.data();
        const std::uint8_t* const lengthOk = _lengthOk.data();
        const std::uint32_t* const neighbourLetters = _neighbourLetters.data();
        const std::uint16_t* const slotRows = _neighbourTable->slots.data();
        Next* const nextRows = _nexts.data();
        WordFinderStep* const path = _path.data();
        Frame* const frames = _frames.data();
        const std::size_t slotCount = static_cast<std::size_t>(_slotCount);
        const int maxLength = _maxLength;
        const long long stepLimit = _stepLimit;
        const std::size_t matchLimit = _matchLimit;
        // On letters alone no path goes through a wildcard, which is all
        // that search keeps.
        const bool keepMatches = _mode != SearchMode::WildcardWords;
        long long steps = _steps;
        bool halted = false;
        int depth = 0;  // cells on the path before the one being entered
        int cell = start;
        Node node = first;
        for (;;) {
            // Enter the cell: the text is now depth + 1 letters long.
            Frame& frame = frames[depth];
            frame.cell = cell;
            frame.bit = cellBit[cell];
            frame.count = 0;
            frame.next = 0;
            cellBit[cell] = 0;
            path[depth] = {static_cast<std::uint16_t>(cell), 0};
            const int length = depth + 1;
            if (length <= maxLength) {
                if (++steps >= stepLimit || ((steps & CancelCheckMask) == 0 && Cancelled())) {
                    _wasCancelled = Cancelled();
                    halted = true;
                } else if (_trie.IsEndOfWord(node) & (lengthOk[length] != 0)) {
                    if (_out.Count() >= matchLimit) {
                        halted = true;
                    } else if (keepMatches) {
                        if (_out.ListsWords()) {
                            _out.AddMatch(path, length);
                        } else {
                            _out.AddFromPathBlock(path, length);
                        }
                    }
                }
                const auto children = _trie.ChildrenOf(node);
                const std::uint32_t bits = children.LetterBits();
                if (!halted && length != maxLength && (bits & neighbourLetters[cell])) {
                    // Which neighbours continue the text, without a branch
                    // each; then their trie nodes, fetched as they are found.
                    const std::uint16_t* slots = slotRows + static_cast<std::size_t>(cell) * slotCount;
                    unsigned viable = 0;
                    if (slotCount == 8) {  // the usual eight directions: a loop of known length
                        for (int k = 0; k < 8; ++k)
                            viable |= static_cast<unsigned>((cellBit[slots[k]] & bits) != 0) << k;
                    } else {
                        for (std::size_t k = 0; k < slotCount; ++k)
                            viable |= static_cast<unsigned>((cellBit[slots[k]] & bits) != 0) << k;
                    }
                    Next* nexts = nextRows + static_cast<std::size_t>(length) * slotCount;
                    int count = 0;
                    while (viable) {
                        const int next = slots[__builtin_ctz(viable)];
                        viable &= viable - 1;
                        const Node child = children.At(cellBit[next] & bits);
                        _trie.Prefetch(child);
                        nexts[count++] = {next, child};
                    }
                    frame.count = count;
                }
            }
            // The next cell to enter: the deepest frame with a step left,
            // leaving (and freeing) the cells of the frames that have none.
            for (;;) {
                Frame& top = frames[depth];
                if (!halted && top.next < top.count) {
                    const Next& step = nextRows[static_cast<std::size_t>(depth + 1) * slotCount +
                                                static_cast<std::size_t>(top.next++)];
                    cell = step.cell;
                    node = step.child;
                    ++depth;
                    break;
                }
                cellBit[top.cell] = top.bit;
                if (depth == 0) {
                    _steps = steps;
                    _halted = halted;
                    return;
                }
                --depth;
            }
        }
    }

    // One step from parent into the cell at index, when it is free. depth:
    // the cells before it on the path; length: the keys they spell.
    void Step(int index, Node parent, int depth, int length) {
        const int step = _step[index];
        if (step == Blocked) return;
        if (step != Complex) {
            const Node child = _trie.Child(parent, static_cast<TrieNode::Key>(step));
            if (child != Trie::None) Enter(index, child, depth, length);
            return;
        }
        _step[index] = Blocked;
        if (_wildcard[static_cast<std::size_t>(index)]) {
            _trie.ForEachChild(parent, [&](TrieNode::Key key, Node child) {
                _path[static_cast<std::size_t>(depth)] = {static_cast<std::uint16_t>(index), key};
                ++_wildcardsOnPath;
                Visit(index, child, depth + 1, length + 1);
                --_wildcardsOnPath;
                return !_halted;
            });
        } else {
            Node node = parent;
            for (const TrieNode::Key key : _out.KeysOf(static_cast<std::size_t>(index))) {
                node = _trie.Child(node, key);
                if (node == Trie::None) break;
            }
            if (node != Trie::None) {
                _path[static_cast<std::size_t>(depth)] = {static_cast<std::uint16_t>(index), 0};
                Visit(index, node, depth + 1, length + _units[static_cast<std::size_t>(index)]);
            }
        }
        _step[index] = Complex;
    }

    // Into a single-letter cell whose letter leads to child.
    void Enter(int index, Node child, int depth, int length) {
        const int key = _step[index];
        const std::uint32_t bit = _cellBit[static_cast<std::size_t>(index)];
        _step[index] = Blocked;
        _cellBit[static_cast<std::size_t>(index)] = 0;
        _path[static_cast<std::size_t>(depth)] = {static_cast<std::uint16_t>(index), 0};
        Visit(index, child, depth + 1, length + 1);
        _step[index] = key;
        _cellBit[static_cast<std::size_t>(index)] = bit;
    }

    // node: the trie node the text up to and including this cell leads to.
    void Visit(int index, Node node, int depth, int length) {
        if (length > _maxLength) return;
        if (++_steps >= _stepLimit || ((_steps & CancelCheckMask) == 0 && Cancelled())) {
            _wasCancelled = Cancelled();
            _halted = true;
            return;
        }
        if (_trie.IsEndOfWord(node) & (_lengthOk[static_cast<std::size_t>(length)] != 0)) {
            if (_out.Count() >= _matchLimit) {
                _halted = true;
                return;
            }
            if (_mode != SearchMode::WildcardWords) {
                _out.AddMatch(_path.data(), depth);
            } else if (_wildcardsOnPath > 0) {
                // One path for each word, told apart by its text: in the
                // shared-suffix trie one node ends many words.
                _out.AddMatch(_path.data(), depth);
            }
        }
        if (length == _maxLength || !_trie.HasChildren(node)) return;
        const auto children = _trie.ChildrenOf(node);
        if (!(children.LetterBits() & _neighbourLetters[static_cast<std::size_t>(index)])) return;
        // The steps that continue the text are gathered first and their trie
        // nodes fetched together: the walk waits on memory, not arithmetic,
        // and this way the waits overlap.
        Next* nexts = &_nexts[static_cast<std::size_t>(length) * static_cast<std::size_t>(_maxNeighbours)];
        int count = 0;
        const std::uint32_t end = _neighbourStarts[index + 1];
        if constexpr (PackedTrie) {
            // Where every neighbour is a plain letter (or blocked) the steps
            // are gathered without a branch: the walk's branches depend on
            // the board and the words, and mispredicting them is what costs.
            if (_plainNeighbours[static_cast<std::size_t>(index)]) {
                const std::uint32_t bits = children.LetterBits();
                const std::uint32_t begin = _neighbourStarts[index];
                unsigned viable = 0;
                for (std::uint32_t n = begin; n < end; ++n)
                    viable |= static_cast<unsigned>((_cellBit[_neighbours[n]] & bits) != 0) << (n - begin);
                while (viable) {
                    const int next = _neighbours[begin + static_cast<unsigned>(__builtin_ctz(viable))];
                    viable &= viable - 1;
                    nexts[count++] = {next, children.At(_cellBit[static_cast<std::size_t>(next)] & bits)};
                }
                for (int i = 0; i < count; ++i) _trie.Prefetch(nexts[i].child);
                for (int i = 0; i < count && !_halted; ++i) Enter(nexts[i].cell, nexts[i].child, depth, length);
                return;
            }
        }
        for (std::uint32_t n = _neighbourStarts[index]; n < end; ++n) {
            const int next = _neighbours[n];
            const int step = _step[next];
            if (step >= 0) {
                const Node child = children.Find(static_cast<TrieNode::Key>(step));
                if (child == Trie::None) continue;
                _trie.Prefetch(child);
                nexts[count++] = {next, child};
            } else if (step == Complex) {
                nexts[count++] = {next, Trie::None};
            }
        }
        for (int i = 0; i < count && !_halted; ++i) {
            if (nexts[i].child == Trie::None) {
                Step(nexts[i].cell, node, depth, length);
            } else {
                Enter(nexts[i].cell, nexts[i].child, depth, length);
            }
        }
    }

    struct Next {
        int cell;
        Node child;
    };
    // A path of the level-by-level walk: its cells, its place in the
    // depth-first order (its start cell from StartShift up, then its steps'
    // slots plus one, 4 bits each, the first highest, from the top of
    // StepBits down), and its trie node's children: the first, and the
    // letter bits with the path's last cell from CellShift up.
    struct LevelPath {
        std::uint64_t taken;
        std::uint64_t order;
        Node first;
        std::uint32_t bits;
    };
    // A neighbour slot as the level walk reads it: the neighbour's bit in a
    // path's cells; its letter bit; the letters of its neighbours, and its
    // cell from CellShift up.
    struct LevelSlot {
        std::uint64_t cellMask;
        std::uint32_t letter;
        std::uint32_t lettersNext;
    };
    static constexpr int CellShift = 26;
    static constexpr std::uint32_t LetterMask = (1u << LetterTrie::Letters) - 1u;
    static constexpr std::uint32_t EndOfWordBit = 1u << 31;
    // A path's order: see LevelPath.
    static constexpr int StepBitCount = 52;
    static constexpr std::uint64_t StepBits = (std::uint64_t{1} << StepBitCount) - 1;
    static constexpr int StartShift = 58;
    // A (path, slot) pair: the slot's row in the slot table (64 cells of 15
    // slots at most), the slot plus one, the path's index.
    static constexpr std::uint32_t PairRowMask = 1023;
    static constexpr int PairSlotShift = 10;
    static constexpr int PairPathShift = 14;
    // 4 bits a step in an order's StepBitCount: 13 steps after the start.
    static constexpr int MaxLevelLength = 14;
    static constexpr std::size_t LevelWidth = 4096;
    static constexpr std::size_t LevelFound = 8192;
    // A step WalkPruned found: the cell, whether its text is a word to
    // keep (and whether the text ends there), and its trie node's children.
    struct PrunedNext {
        std::uint32_t word;
        std::uint32_t bits;
        Node first;
        std::uint32_t cell;
    };
    // A cell on the path of WalkPlain: its letter bit while it is taken, and
    // how many of the steps gathered from it have been tried.
    struct Frame {
        int cell;
        std::uint32_t bit;
        int count;
        int next;
        std::uint64_t key;  // the packed key of the text so far (WalkPruned listing words)
    };

    // The search's tables, kept from one search to the next on a thread:
    // a board is searched after every change, and allocating them each time
    // was a measurable part of a search.
    struct Scratch {
        std::vector<int> step;
        std::vector<int> units;
        std::vector<bool> wildcard;
        std::vector<std::uint32_t> neighbourLetters;
        std::vector<std::uint32_t> cellBit;
        std::vector<std::uint8_t> plainNeighbours;
        std::vector<Frame> frames;
        std::vector<std::uint8_t> lengthOk;
        std::vector<WordFinderStep> path;
        std::vector<Next> nexts;
        std::vector<PrunedNext> prunedNexts;
        std::vector<std::uint32_t> slotBits;
        std::vector<LevelPath> levelPaths;
        std::vector<std::uint64_t> levelFound;
        std::vector<LevelSlot> levelSlots;
        std::vector<std::uint32_t> levelPairs;
        std::vector<std::uint64_t> levelSorted;
    };
    static Scratch& ThreadScratch() {
        thread_local Scratch scratch;
        return scratch;
    }

    Scratch& _scratch = ThreadScratch();
    Trie _trie;
    const std::atomic<bool>* _cancelled;
    WordFinderResultsWriter _out;
    std::vector<int>& _step = _scratch.step;
    std::vector<int>& _units = _scratch.units;
    std::vector<bool>& _wildcard = _scratch.wildcard;
    long long _startCells = 0;
    const NeighbourTable* _neighbourTable = nullptr;
    const std::uint32_t* _neighbourStarts = nullptr;
    const std::uint16_t* _neighbours = nullptr;
    int _maxNeighbours = 0;
    int _slotCount = 0;  // the slot rows' length: one a direction
    std::vector<std::uint32_t>& _neighbourLetters = _scratch.neighbourLetters;
    // Each free single a–z letter cell's letter bit, 0 for any other cell
    // and for a cell on the current path.
    std::vector<std::uint32_t>& _cellBit = _scratch.cellBit;
    std::vector<std::uint8_t>& _plainNeighbours = _scratch.plainNeighbours;
    bool _plainBoard = false;  // no wildcard or several-unit letter: WalkPlain serves
    std::vector<Frame>& _frames = _scratch.frames;
    std::vector<std::uint8_t>& _lengthOk = _scratch.lengthOk;
    // The cells of the current path, and the steps gathered at each length
    // of the text (one row per length).
    std::vector<WordFinderStep>& _path = _scratch.path;
    std::vector<Next>& _nexts = _scratch.nexts;
    std::vector<PrunedNext>& _prunedNexts = _scratch.prunedNexts;
    std::vector<std::uint32_t>& _slotBits = _scratch.slotBits;
    std::vector<LevelPath>& _levelPaths = _scratch.levelPaths;
    std::vector<std::uint64_t>& _levelFound = _scratch.levelFound;
    std::vector<LevelSlot>& _levelSlots = _scratch.levelSlots;
    std::vector<std::uint32_t>& _levelPairs = _scratch.levelPairs;
    std::vector<std::uint64_t>& _levelSorted = _scratch.levelSorted;
    bool _levelWalk = false;
    int _maxLength = 0;
    std::size_t _maxMatches = 0;
    long long _maxSteps = 0;
    std::size_t _matchLimit = 0;
    long long _stepLimit = 0;
    long long _steps = 0;
    bool _halted = false;
    bool _wasCancelled = false;
    SearchMode _mode;
    int _wildcardsOnPath = 0;
};

void CheckGrid(const WordFinderGrid& grid) {
    if (grid.letters.size() != static_cast<std::size_t>(grid.rows) * static_cast<std::size_t>(grid.columns) ||
        grid.playable.size() != grid.letters.size()) {
        throw std::invalid_argument("WordFinderGrid: letters and playable flags must hold rows x columns entries");
    }
    if (grid.letters.size() > MaxCells) throw std::invalid_argument("WordFinderGrid: at most 65535 cells");
}

template <typename Trie>
std::optional<WordFinderResults> RunGridSearch(Trie trie, typename Trie::Node root, const WordFinderGrid& grid,
                                               const WordFinderOptions& options,
                                               const std::atomic<bool>* cancelled) {
    WordFinderResults results;
    if (grid.rows <= 0 || grid.columns <= 0) {
        if (grid.letters.empty() && grid.playable.empty()) return results;
    }
    CheckGrid(grid);
    {
        GridSearch<Trie> search(trie, grid, options, cancelled, results);
        if (!search.Run(root)) return std::nullopt;
    }
    if (!results.limitReached) return results;
    // A cap cut the search short. Searched again with the caps shared out
    // between the start cells, and wildcards (which spell so much that the
    // words a player can see on the letters would be lost among theirs)
    // kept apart: first every path on the letters alone, then one path for
    // each word through a wildcard.
    WordFinderGrid lettersOnly = grid;
    bool wildcards = false;
    for (std::size_t i = 0; i < grid.letters.size(); ++i) {
        if (!IsWildcard(grid.letters[i])) continue;
        lettersOnly.playable[i] = false;
        wildcards = true;
    }
    WordFinderResults plain;
    {
        GridSearch<Trie> search(trie, lettersOnly, options, cancelled, plain, SearchMode::Shared);
        if (!search.Run(root)) return std::nullopt;
    }
    plain.limitReached = true;
    if (!wildcards) {
        WordFinderResultsWriter::ListWordsOf(plain, options.words);
        return plain;
    }
    WordFinderResults throughWildcards;
    {
        GridSearch<Trie> search(trie, grid, options, cancelled, throughWildcards, SearchMode::WildcardWords);
        if (!search.Run(root)) return std::nullopt;
    }
    WordFinderResults both = WordFinderResultsWriter::Append(std::move(plain), throughWildcards);
    WordFinderResultsWriter::ListWordsOf(both, options.words);
    return both;
}

std::optional<std::vector<WordFinderMatch>> ToMatches(const std::optional<WordFinderResults>& results) {
    if (!results) return std::nullopt;
    return results->ToMatches();
}

}  // namespace

int LongestTextOn(const WordFinderGrid& grid) {
    long long units = 0;
    std::u16string keys;
    const std::size_t count = std::min(grid.letters.size(), grid.playable.size());
    for (std::size_t i = 0; i < count; ++i) {
        CellKeysOf(grid.letters[i], keys);
        units += UnitsOf(grid.letters[i], grid.playable[i], keys);
    }
    return static_cast<int>(std::min<long long>(units, std::numeric_limits<int>::max()));
}

std::optional<WordFinderResults> SearchWordsInGrid(const WordFinderGrid& grid, const LetterTrie& trie,
                                                   const WordFinderOptions& options,
                                                   const std::atomic<bool>* cancelled) {
    return RunGridSearch(LetterTrieView{trie}, trie.Root(), grid, options, cancelled);
}

std::optional<WordFinderResults> SearchWordsInGrid(const WordFinderGrid& grid, const TrieNode& root,
                                                   const WordFinderOptions& options,
                                                   const std::atomic<bool>* cancelled) {
    return RunGridSearch(NodeTrieView{}, &root, grid, options, cancelled);
}

std::optional<WordFinderResults> SearchDistinctWordsInGrid(const WordFinderGrid& grid, const LetterTrie& trie,
                                                           WordFinderOptions options,
                                                           const std::atomic<bool>* cancelled) {
    options.words = WordFinderWords::EachWordOnce;
    return SearchWordsInGrid(grid, trie, options, cancelled);
}

std::optional<WordFinderResults> SearchDistinctWordsInGrid(const WordFinderGrid& grid, const TrieNode& root,
                                                           WordFinderOptions options,
                                                           const std::atomic<bool>* cancelled) {
    options.words = WordFinderWords::EachWordOnce;
    return SearchWordsInGrid(grid, root, options, cancelled);
}

std::optional<std::vector<WordFinderMatch>> FindWordsInGrid(const WordFinderGrid& grid, const TrieNode& root,
                                                            const WordFinderOptions& options,
                                                            const std::atomic<bool>* cancelled) {
    return ToMatches(SearchWordsInGrid(grid, root, options, cancelled));
}

std::optional<std::vector<WordFinderMatch>> FindWordsInGrid(const WordFinderGrid& grid, const LetterTrie& trie,
                                                            const WordFinderOptions& options,
                                                            const std::atomic<bool>* cancelled) {
    return ToMatches(SearchWordsInGrid(grid, trie, options, cancelled));
}

}  // namespace lexiburst
