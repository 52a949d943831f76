#pragma once

#include <memory>
#include <string>
#include <vector>

#include "wordgrid/words/word_list.h"
#include "wordgrid/finder/word_finder.h"

namespace lexiburst::test {

inline std::shared_ptr<WordList> MakeWordList(const std::vector<std::string>& words) {
    auto list = std::make_shared<WordList>();
    for (const auto& word : words) list->AddWord(word);
    return list;
}

// One string per row, one character per cell; '.' is a cell without a
// letter, '#' a cell that holds a letter nobody may trace (shown as 'x').
inline WordFinderGrid MakeGrid(const std::vector<std::string>& rows) {
    WordFinderGrid grid(static_cast<int>(rows.size()), rows.empty() ? 0 : static_cast<int>(rows[0].size()));
    for (int r = 0; r < grid.rows; ++r) {
        for (int c = 0; c < grid.columns; ++c) {
            const char ch = rows[r][c];
            const auto i = static_cast<std::size_t>(grid.Index(r, c));
            if (ch == '.') continue;
            if (ch == '#') {
                grid.letters[i] = "x";
                grid.playable[i] = false;
                continue;
            }
            grid.letters[i] = std::string(1, ch);
        }
    }
    return grid;
}

}  // namespace lexiburst::test
