#pragma once

// The word finder as it stood before its results went compact and its visit
// state into fixed arrays, kept verbatim so that word_finder_bench measures
// today's finder against it in one run. Not used by the game.

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "wordgrid/trie/letter_trie.h"
#include "wordgrid/words/word_text.h"
#include "wordgrid/finder/word_finder.h"

namespace lexiburst::bench::baseline {


struct CellKeys {
    std::u16string keys;  // the lower-cased letter as trie keys
    bool wildcard = false;
    bool usable = false;
};

// The packed trie behind the face the search walks.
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
    template <typename Visit>
    void ForEachChild(Node node, Visit&& visit) const {
        trie.ForEachChild(node, visit);
    }
};

template <typename Trie>
class GridSearch {
    using Node = typename Trie::Node;

    // What a step into a cell needs, one int per cell: its single trie key,
    // or one of these.
    static constexpr int Blocked = -1;  // unusable, or on the current path
    static constexpr int Complex = -2;  // a wildcard or a several-unit letter

public:
    GridSearch(Trie trie, const WordFinderGrid& grid, const WordFinderOptions& options,
               const std::atomic<bool>* cancelled)
        : _trie(trie), _grid(grid), _options(options), _cancelled(cancelled) {
        const std::size_t count = grid.letters.size();
        _cells.resize(count);
        _step.assign(count, Blocked);
        for (std::size_t i = 0; i < count; ++i) {
            const std::string& letter = grid.letters[i];
            CellKeys& cell = _cells[i];
            if (letter.empty() || !grid.playable[i]) continue;
            cell.usable = true;
            if (letter.find('*') != std::string::npos) {
                cell.wildcard = true;
            } else {
                word_text::ForEachUnit(word_text::ToLower(letter), [&](TrieNode::Key key) {
                    cell.keys.push_back(key);
                    return true;
                });
            }
            _step[i] = (!cell.wildcard && cell.keys.size() == 1) ? static_cast<int>(cell.keys[0]) : Complex;
        }
        // The neighbours of each cell, in the order of the directions, laid
        // out once so the hot loop only reads indices; and the letters they
        // hold, so a text no neighbour can continue ends at once.
        _neighbourStart.reserve(count + 1);
        _neighbourLetters.assign(count, 0);
        for (int row = 0; row < grid.rows; ++row) {
            for (int column = 0; column < grid.columns; ++column) {
                _neighbourStart.push_back(static_cast<int>(_neighbours.size()));
                for (const WordFinderPosition& step : options.directions) {
                    if (grid.Contains(row + step.row, column + step.column)) {
                        const int next = grid.Index(row + step.row, column + step.column);
                        _neighbours.push_back(next);
                        _neighbourLetters[grid.Index(row, column)] |= LetterBit(_step[next]);
                    }
                }
            }
        }
        _neighbourStart.push_back(static_cast<int>(_neighbours.size()));
        for (std::size_t i = 0; i + 1 < _neighbourStart.size(); ++i) {
            _maxNeighbours = std::max(_maxNeighbours, _neighbourStart[i + 1] - _neighbourStart[i]);
        }
        _maxLength = std::max(0, options.maxWordLength);
        _text.reserve(static_cast<std::size_t>(_maxLength) + 4);
        _path.reserve(static_cast<std::size_t>(_maxLength) + 1);
        _nexts.resize(static_cast<std::size_t>(_maxLength + 1) * static_cast<std::size_t>(_maxNeighbours));
    }

    // The letter-set bit of a step: one bit for a–z, every bit for a cell
    // that may continue with anything, none for a blocked cell.
    static std::uint32_t LetterBit(int step) {
        if (step == Blocked) return 0;
        const unsigned letter = static_cast<unsigned>(step) - u'a';
        return (step >= 0 && letter < 26) ? (1u << letter) : ~0u;
    }

    bool Cancelled() const { return _cancelled && _cancelled->load(std::memory_order_relaxed); }

    bool Run(Node root) {
        _results.reserve(256);  // a typical board's paths, so the list seldom moves
        const int count = static_cast<int>(_cells.size());
        for (int index = 0; index < count; ++index) {
            if (Cancelled()) return false;
            Step(index, root);
        }
        return !Cancelled();
    }

    std::vector<WordFinderMatch> TakeResults() { return std::move(_results); }

private:
    // One step from parent into the cell at index, when it is free.
    void Step(int index, Node parent) {
        const int step = _step[index];
        if (step == Blocked) return;
        if (step != Complex) {
            const Node child = _trie.Child(parent, static_cast<TrieNode::Key>(step));
            if (child != Trie::None) Enter(index, child);
            return;
        }
        const CellKeys& cell = _cells[index];
        Block(index);
        if (cell.wildcard) {
            _trie.ForEachChild(parent, [&](TrieNode::Key key, Node child) {
                if (Cancelled()) return;
                _text.push_back(key);
                Visit(index, child);
                _text.pop_back();
            });
        } else {
            Node node = parent;
            for (TrieNode::Key key : cell.keys) {
                node = _trie.Child(node, key);
                if (node == Trie::None) break;
            }
            if (node != Trie::None) {
                _text.append(cell.keys);
                Visit(index, node);
                _text.resize(_text.size() - cell.keys.size());
            }
        }
        Unblock(index, Complex);
    }

    // Into a single-letter cell whose letter leads to child.
    void Enter(int index, Node child) {
        const int key = _step[index];
        Block(index);
        _text.push_back(static_cast<TrieNode::Key>(key));
        Visit(index, child);
        _text.pop_back();
        Unblock(index, key);
    }

    void Block(int index) {
        _step[index] = Blocked;
        _path.push_back(index);
    }

    void Unblock(int index, int step) {
        _path.pop_back();
        _step[index] = step;
    }

    // node: the trie node the text up to and including this cell leads to.
    void Visit(int index, Node node) {
        const int length = static_cast<int>(_text.size());
        if (length > _maxLength || Cancelled()) return;
        if (_trie.IsEndOfWord(node) && length >= _options.minWordLength && !Banned(length)) Record();
        if (length == _maxLength || !_trie.HasChildren(node)) return;
        const auto children = _trie.ChildrenOf(node);
        if (!(children.LetterBits() & _neighbourLetters[index])) return;
        // The steps that continue the text are gathered first and their trie
        // nodes fetched together: the walk waits on memory, not arithmetic,
        // and this way the waits overlap.
        Next* nexts = &_nexts[static_cast<std::size_t>(length) * _maxNeighbours];
        int count = 0;
        const int end = _neighbourStart[index + 1];
        for (int n = _neighbourStart[index]; n < end; ++n) {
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
        for (int i = 0; i < count; ++i) {
            if (nexts[i].child == Trie::None) {
                Step(nexts[i].cell, node);
            } else {
                Enter(nexts[i].cell, nexts[i].child);
            }
        }
    }

    void Record() {
        WordFinderMatch match;
        if (std::all_of(_text.begin(), _text.end(), [](TrieNode::Key key) { return key < 0x80; })) {
            match.word.assign(_text.begin(), _text.end());  // the common case needs no UTF-8 encoder
        } else {
            word_text::AppendUnits(match.word, _text);
        }
        match.path.reserve(_path.size());
        for (int index : _path) match.path.push_back({index / _grid.columns, index % _grid.columns});
        _results.push_back(std::move(match));
    }

    bool Banned(int length) const {
        const auto& banned = _options.bannedWordLengths;
        return !banned.empty() && std::find(banned.begin(), banned.end(), length) != banned.end();
    }

    Trie _trie;
    const WordFinderGrid& _grid;
    const WordFinderOptions& _options;
    const std::atomic<bool>* _cancelled;
    std::vector<CellKeys> _cells;
    std::vector<int> _step;
    std::vector<int> _neighbourStart;
    std::vector<int> _neighbours;
    std::vector<std::uint32_t> _neighbourLetters;
    // The steps gathered at each depth of the text, one row per depth.
    struct Next {
        int cell;
        Node child;
    };
    std::vector<Next> _nexts;
    int _maxNeighbours = 0;
    std::vector<int> _path;
    std::u16string _text;
    std::vector<WordFinderMatch> _results;
    int _maxLength = 0;
};

inline void CheckGrid(const WordFinderGrid& grid) {
    if (grid.letters.size() != static_cast<std::size_t>(grid.rows) * static_cast<std::size_t>(grid.columns) ||
        grid.playable.size() != grid.letters.size()) {
        throw std::invalid_argument("WordFinderGrid: letters and playable flags must hold rows x columns entries");
    }
}

template <typename Trie>
inline std::optional<std::vector<WordFinderMatch>> RunGridSearch(Trie trie, typename Trie::Node root,
                                                          const WordFinderGrid& grid,
                                                          const WordFinderOptions& options,
                                                          const std::atomic<bool>* cancelled) {
    if (grid.rows <= 0 || grid.columns <= 0) {
        if (grid.letters.empty() && grid.playable.empty()) return std::vector<WordFinderMatch>{};
    }
    CheckGrid(grid);
    GridSearch<Trie> search(trie, grid, options, cancelled);
    if (!search.Run(root)) return std::nullopt;
    return search.TakeResults();
}


// The packed-trie search with its list of matches, each with its own text
// and position vector.
inline std::optional<std::vector<WordFinderMatch>> FindWordsInGrid(const WordFinderGrid& grid,
                                                                   const LetterTrie& trie,
                                                                   const WordFinderOptions& options) {
    return RunGridSearch(LetterTrieView{trie}, trie.Root(), grid, options, nullptr);
}

}  // namespace lexiburst::bench::baseline
