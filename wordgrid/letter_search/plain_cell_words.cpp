/*
 * Finds by brute force the trie words that board paths through one cell spell. Every playable
 * start cell begins a depth-first walk that descends the trie one node per board step and ends
 * where no child matches. Paths that can no longer reach the cell are still followed, and a word
 * spelt by two paths is added twice.
 */
#include "wordgrid/letter_search/plain_cell_words.h"

#include <algorithm>

namespace lexiburst {
namespace {

struct PlainWalk {
    const LetterSearchGrid& grid;
    int cell;
    const LetterTrie& trie;
    std::vector<std::string>& words;
    std::vector<bool> visited;
    std::vector<int> path;
    std::string buffer = std::string(LetterSearch::MaxWordLength, ' ');

    void Search(int row, int column, LetterTrie::Node node, int depth) {
        if (node == LetterTrie::None || !trie.HasChildren(node)) return;
        if (depth >= LetterSearch::MaxWordLength) return;
        // The bounds are tested before the index is formed: with 5 columns, row 1 and column -1
        // would give 4, the last cell of row 0.
        if (row < 0 || row >= grid.rows || column < 0 || column >= grid.columns) return;
        const int index = row * grid.columns + column;
        if (visited[static_cast<std::size_t>(index)]) return;
        const LetterSearchCell& here = grid.cells[static_cast<std::size_t>(index)];
        if (here.preventLetter || here.blocked || here.preventPlayable) return;
        const LetterTrie::Node child =
            trie.Child(node, static_cast<TrieNode::Key>(static_cast<unsigned char>(here.letter)));
        if (child == LetterTrie::None) return;

        visited[static_cast<std::size_t>(index)] = true;
        path.push_back(index);
        buffer[static_cast<std::size_t>(depth)] = here.letter;
        // A word counts only if its path already holds the cell: for c-a-t-s with the cell at s,
        // "cat" is passed over and "cats" added.
        if (trie.IsEndOfWord(child) && std::find(path.begin(), path.end(), cell) != path.end()) {
            words.push_back(buffer.substr(0, static_cast<std::size_t>(depth) + 1));
        }
        for (const auto& [dr, dc] : LetterSearch::DefaultDirections()) Search(row + dr, column + dc, child, depth + 1);
        // Released on the way back so that other paths can use this cell.
        visited[static_cast<std::size_t>(index)] = false;
        path.pop_back();
    }
};

}  // namespace

void PlainCellWords(const LetterSearchGrid& grid, int cell, const LetterTrie& trie, std::vector<std::string>& words) {
    PlainWalk walk{grid, cell, trie, words, std::vector<bool>(grid.cells.size(), false), {}};
    for (int row = 0; row < grid.rows; ++row) {
        for (int column = 0; column < grid.columns; ++column) {
            if (grid.cells[static_cast<std::size_t>(row * grid.columns + column)].preventPlayable) continue;
            walk.Search(row, column, trie.Root(), 0);
        }
    }
}

}  // namespace lexiburst
