// lexiburst-words find: every word that can be traced on a board file.

#include "find_command.h"

#include <fstream>
#include <iostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "board/dictionaries/word_list_file.h"
#include "board/hints/word_finder.h"
#include "engine/text/utf8.h"

namespace lexiburst {
namespace {

// One character per cell; a row may not be longer or shorter than the first.
std::vector<std::string> SplitCharacters(const std::string& line) {
    std::vector<std::string> cells;
    std::size_t pos = 0;
    while (pos < line.size()) {
        const std::size_t start = pos;
        if (!engine::DecodeUtf8(line, pos)) throw std::runtime_error("the board file is not UTF-8 text");
        cells.push_back(line.substr(start, pos - start));
    }
    return cells;
}

WordFinderGrid ReadBoard(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("cannot read " + path);
    std::vector<std::vector<std::string>> rows;
    std::string line;
    while (std::getline(file, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        rows.push_back(SplitCharacters(line));
        if (rows.back().size() != rows.front().size()) {
            throw std::runtime_error(path + ": row " + std::to_string(rows.size()) + " has " +
                                     std::to_string(rows.back().size()) + " cells, the first row " +
                                     std::to_string(rows.front().size()));
        }
    }
    if (rows.empty()) throw std::runtime_error(path + ": the board has no rows");
    WordFinderGrid grid(static_cast<int>(rows.size()), static_cast<int>(rows.front().size()));
    for (int r = 0; r < grid.rows; ++r) {
        for (int c = 0; c < grid.columns; ++c) {
            const std::string& cell = rows[r][c];
            if (cell != ".") grid.letters[static_cast<std::size_t>(grid.Index(r, c))] = cell;
        }
    }
    return grid;
}

}  // namespace

int FindCommand(const std::string& dictPath, const std::string& boardPath, int minWordLength, int maxWordLength) {
    WordFinderGrid grid;
    try {
        grid = ReadBoard(boardPath);
    } catch (const std::exception& error) {
        std::cerr << "lexiburst-words: " << error.what() << "\n";
        return 1;
    }
    auto load = WordListFile::LoadDefaultWordList(dictPath);
    if (!load.error.empty()) {
        std::cerr << "lexiburst-words: cannot read " << dictPath << ": " << load.error << "\n";
        return 1;
    }
    WordFinderOptions options;
    options.minWordLength = minWordLength;
    options.maxWordLength = maxWordLength;
    const auto packed = LetterTrie::TryBuild(load.words->Root());
    const auto found =
        packed ? FindWordsInGrid(grid, *packed, options) : FindWordsInGrid(grid, load.words->Root(), options);
    std::set<std::string> distinct;
    for (const auto& match : *found) distinct.insert(match.word);
    for (const auto& word : distinct) std::cout << word << "\n";
    std::cout << "words: " << distinct.size() << "\n";
    return 0;
}

}  // namespace lexiburst
