/*
 * Walks a letter grid depth first in step with a trie, so a path is given up as soon as no word
 * starts with its text. FindWordsInGrid checks the grid's shape and runs one GridSearch, whose
 * constructor prepares the keys and neighbours of the cells. Search puts a cell on the path and
 * Visit records a word and moves on to the neighbours, each calling the other. The path, the text
 * and the visited marks are shared by the whole recursion, so each step undoes its own changes
 * before it returns.
 */
#include "board/hints/word_finder.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "board/dictionaries/word_text.h"

namespace lexiburst {
namespace {

// A cell may hold several keys: a "Qu" tile becomes q and u, takes one place in the path and adds
// 2 to the text length.
struct CellKeys {
    std::u16string keys;  // the lower-cased letter as trie keys
    bool wildcard = false;
    bool usable = false;
};

class GridSearch {
public:
    GridSearch(const WordFinderGrid& grid, const WordFinderOptions& options, const std::atomic<bool>* cancelled)
        : _grid(grid), _options(options), _cancelled(cancelled) {
        const std::size_t count = grid.letters.size();
        _cells.resize(count);
        _visited.assign(count, 0);
        for (std::size_t i = 0; i < count; ++i) {
            const std::string& letter = grid.letters[i];
            CellKeys& cell = _cells[i];
            // Skipped cells keep usable false, and the search never enters them.
            if (letter.empty() || !grid.playable[i]) continue;
            cell.usable = true;
            if (letter.find('*') != std::string::npos) {
                // A wildcard gets no keys of its own; Search tries the keys the trie offers at
                // that point.
                cell.wildcard = true;
                continue;
            }
            word_text::ForEachUnit(word_text::ToLower(letter), [&](TrieNode::Key key) {
                cell.keys.push_back(key);
                return true;
            });
        }
        // The neighbours of each cell, in the order of the directions, laid
        // out once so the hot loop only reads indices.
        _neighbourStart.reserve(count + 1);
        // Cells are taken row by row, so entry i of _neighbourStart belongs to cell i. On a 2 x 2
        // grid with the steps east and south, the neighbours are 1, 2, 3, 3 and the starts 0, 2,
        // 3, 4, 4.
        for (int row = 0; row < grid.rows; ++row) {
            for (int column = 0; column < grid.columns; ++column) {
                _neighbourStart.push_back(static_cast<int>(_neighbours.size()));
                for (const WordFinderPosition& step : options.directions) {
                    if (grid.Contains(row + step.row, column + step.column)) {
                        _neighbours.push_back(grid.Index(row + step.row, column + step.column));
                    }
                }
            }
        }
        // The closing entry lets Visit read index + 1 for the last cell as well.
        _neighbourStart.push_back(static_cast<int>(_neighbours.size()));
        _maxLength = std::max(0, options.maxWordLength);
        _text.reserve(static_cast<std::size_t>(_maxLength) + 4);
        _path.reserve(static_cast<std::size_t>(_maxLength) + 1);
    }

    // Relaxed order is enough, because the flag only asks for a stop and no other data is read on
    // the strength of it.
    bool Cancelled() const { return _cancelled && _cancelled->load(std::memory_order_relaxed); }

    bool Run(const TrieNode& root) {
        _results.reserve(50);
        const int count = static_cast<int>(_cells.size());
        for (int index = 0; index < count; ++index) {
            if (Cancelled()) return false;
            Search(index, root);
        }
        // A cancel during the last cell also counts, so a partial list is not passed off as a full
        // one.
        return !Cancelled();
    }

    // Moves the list out, so it is meant to be called once, after Run has returned true.
    std::vector<WordFinderMatch> TakeResults() { return std::move(_results); }

private:
    void Search(int index, const TrieNode& parent) {
        if (_visited[index] || !_cells[index].usable || Cancelled()) return;
        const CellKeys& cell = _cells[index];
        // Marked only while the cell is on the current path: one path cannot use it twice, but
        // other paths can. The mark, the path and the text are all restored before returning.
        _visited[index] = 1;
        _path.push_back(index);
        // Each child key of the trie node is tried in turn, so one path over a wildcard can give
        // several words, and the text holds the real letter instead of the star.
        if (cell.wildcard) {
            TrieNode::Key key = 0;
            const TrieNode* child = nullptr;
            for (int i = 0; i < parent.ChildCount(); ++i) {
                if (!parent.GetChildAt(i, key, child)) break;
                _text.push_back(key);
                Visit(index, child);
                _text.pop_back();
                if (Cancelled()) break;
            }
        } else if (cell.keys.size() == 1) {
            _text.push_back(cell.keys[0]);
            Visit(index, parent.GetChild(cell.keys[0]));
            _text.pop_back();
        } else {
            const TrieNode* node = &parent;
            for (TrieNode::Key key : cell.keys) {
                node = node->GetChild(key);
                // Stops before a null node is followed. The keys are still appended below, so the
                // resize that removes them fits in both cases; Visit returns at once on the null
                // node.
                if (!node) break;
            }
            _text.append(cell.keys);
            Visit(index, node);
            _text.resize(_text.size() - cell.keys.size());
        }
        _path.pop_back();
        _visited[index] = 0;
    }

    // node: the trie node the text leads to, or nullptr when no word starts so.
    void Visit(int index, const TrieNode* node) {
        const int length = static_cast<int>(_text.size());
        // A cell with several keys can overshoot: with a maximum of 4, a text of 3 plus "qu" makes
        // 5 and is refused.
        if (length > _maxLength || !node) return;
        // Recording does not end the path, so "car" is kept and "cars" is still looked for beyond
        // it.
        if (node->IsEndOfWord && length >= _options.minWordLength && !Banned(length)) Record();
        if (length == _maxLength || !node->HasChildren()) return;
        const int end = _neighbourStart[index + 1];
        for (int n = _neighbourStart[index]; n < end; ++n) {
            const int next = _neighbours[n];
            // Checked here as well as in Search, so the common dead end costs no call.
            if (_visited[next] || !_cells[next].usable) continue;
            Search(next, *node);  // Search checks the cancellation first
        }
    }

    void Record() {
        WordFinderMatch match;
        word_text::AppendUnits(match.word, _text);
        match.path.reserve(_path.size());
        // Undoes the row-by-row index: on a grid of 5 columns, index 7 is row 1, column 2.
        for (int index : _path) match.path.push_back({index / _grid.columns, index % _grid.columns});
        _results.push_back(std::move(match));
    }

    bool Banned(int length) const {
        const auto& banned = _options.bannedWordLengths;
        return !banned.empty() && std::find(banned.begin(), banned.end(), length) != banned.end();
    }

    // The grid and the options are held by reference and must outlive the search; FindWordsInGrid
    // keeps both for the length of its call.
    const WordFinderGrid& _grid;
    const WordFinderOptions& _options;
    const std::atomic<bool>* _cancelled;
    std::vector<CellKeys> _cells;
    std::vector<std::uint8_t> _visited;
    std::vector<int> _neighbourStart;
    std::vector<int> _neighbours;
    std::vector<int> _path;
    std::u16string _text;
    std::vector<WordFinderMatch> _results;
    int _maxLength = 0;
};

}  // namespace

std::optional<std::vector<WordFinderMatch>> FindWordsInGrid(const WordFinderGrid& grid, const TrieNode& root,
                                                            const WordFinderOptions& options,
                                                            const std::atomic<bool>* cancelled) {
    // The sign tests come first, so the casts never see a negative size, and the product is taken
    // in size_t to avoid overflowing int.
    if (grid.rows <= 0 || grid.columns <= 0 ||
        grid.letters.size() != static_cast<std::size_t>(grid.rows) * static_cast<std::size_t>(grid.columns) ||
        grid.playable.size() != grid.letters.size()) {
        // A grid with no entries at all counts as an empty board and finds nothing, while other
        // mismatches throw because the search indexes both lists by cell.
        if (grid.letters.empty() && grid.playable.empty()) return std::vector<WordFinderMatch>{};
        throw std::invalid_argument("WordFinderGrid: letters and playable flags must hold rows x columns entries");
    }
    GridSearch search(grid, options, cancelled);
    // Null means cancelled; a finished search without matches gives an empty list.
    if (!search.Run(root)) return std::nullopt;
    return search.TakeResults();
}

}  // namespace lexiburst
