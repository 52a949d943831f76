// lexiburst-words find: every word that can be traced on a board.

#include "find_command.h"

#include <algorithm>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "board/dictionaries/word_list_file.h"
#include "wordgrid/finder/word_finder.h"
#include "engine/text/utf8.h"

namespace lexiburst {

namespace {

bool IsCell(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '*' || c == '.'; }

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

WordFinderGrid ToGrid(const BoardRows& board) {
    WordFinderGrid grid(static_cast<int>(board.rows.size()), static_cast<int>(board.rows.front().size()));
    for (int r = 0; r < grid.rows; ++r) {
        for (int c = 0; c < grid.columns; ++c) {
            const char cell = board.rows[r][c];
            if (cell != '.') grid.letters[static_cast<std::size_t>(grid.Index(r, c))] = std::string(1, cell);
        }
    }
    return grid;
}

}  // namespace

BoardRows ParseBoardRows(const std::string& text) {
    BoardRows board;
    std::string row;
    const auto endRow = [&board, &row] {
        if (!row.empty()) board.rows.push_back(std::move(row));
        row.clear();
    };
    std::size_t pos = 0;
    // A leading byte-order mark is not part of the board.
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) pos = 3;
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            endRow();
        } else if (IsCell(c)) {
            row += Lower(c);
        } else {
            std::size_t end = pos;
            engine::DecodeUtf8(text, end);
            board.error = "the board holds \"" + engine::EscapeForLog(text.substr(pos, end - pos)) +
                          "\": a cell is a letter a-z, \"*\" (any letter) or \".\" (no tile)";
            return board;
        }
    }
    endRow();
    if (board.rows.empty()) {
        board.error = "the board has no rows";
        return board;
    }
    for (std::size_t r = 1; r < board.rows.size(); ++r) {
        if (board.rows[r].size() != board.rows.front().size()) {
            board.error = "row " + std::to_string(r + 1) + " has " + std::to_string(board.rows[r].size()) +
                          " cells, the first row " + std::to_string(board.rows.front().size()) +
                          "; every row needs as many";
            return board;
        }
    }
    return board;
}

int FindCommand(const std::string& dictPath, const BoardRows& board, int minWordLength, int maxWordLength) {
    const WordFinderGrid grid = ToGrid(board);
    auto load = WordListFile::LoadDefaultWordList(dictPath);
    if (!load.error.empty()) {
        std::cerr << "lexiburst-words: cannot read " << dictPath << ": " << load.error << "\n";
        return 1;
    }
    WordFinderOptions options;
    options.minWordLength = minWordLength;
    options.maxWordLength = maxWordLength;
    // The packed trie the list already holds; the pointer trie is built only
    // for a list with keys beyond a-z.
    const LetterTrie* packed = load.words->Packed();
    // Each word once (a word traced along two paths is one word), marked
    // inside the search. Every path is still kept, so a board that reaches
    // the caps lists the words of the same paths as ever.
    options.words = WordFinderWords::Listed;
    const auto found =
        packed ? SearchWordsInGrid(grid, *packed, options) : SearchWordsInGrid(grid, load.words->Root(), options);
    std::vector<std::string_view> distinct;
    distinct.reserve(found->WordCount());
    for (std::size_t word = 0; word < found->WordCount(); ++word) distinct.push_back(found->WordText(word));
    std::sort(distinct.begin(), distinct.end());
    for (const auto& word : distinct) std::cout << word << "\n";
    std::cout << "words: " << distinct.size() << "\n";
    // A board of wildcards spells more than one search keeps: the list above
    // is then a part of the words, and says so.
    if (found->limitReached) {
        std::cerr << "lexiburst-words: the listing is cut: a search keeps at most " << options.maxMatches
                  << " paths from each pass (two passes) and enters at most " << options.maxSteps << " cells\n";
    }
    return 0;
}

}  // namespace lexiburst
