/*
 * Builds a level's opening board and counts the distinct words that can be found on it.
 * SimulatedBoard copies the level's configured cells into a finder grid and draws a letter for
 * each open cell left empty. RulesOf turns the level's length limits and enabled constraints into
 * finder options and a string of banned letters. FindWords searches the grid with those options
 * and then drops the words that use a banned letter. StartingBoardWordCount runs the three and
 * removes duplicates, so its result depends on the seed as well as the level and word list.
 */
#include "tools/lexiburst-levels/starting_words.h"

#include <algorithm>
#include <cctype>
#include <random>
#include <set>
#include <string>

#include "board/letters/letter_factory.h"
#include "mechanics/model/mechanic_type_names.h"
#include "round/constraints/level_constraint_factory.h"
#include "wordgrid/finder/word_finder.h"
#include "wordgrid/letters/random_generator.h"

namespace lexiburst::tools {

namespace {

// The C++ standard fixes the output of mt19937 but not the algorithms of the distributions, so one
// seed can give different letters when built with another standard library.
class SeededRandom final : public IRandomGenerator {
public:
    explicit SeededRandom(unsigned seed) : _engine(seed) {}
    double NextDouble() override { return std::uniform_real_distribution<double>(0.0, 1.0)(_engine); }
    int Next(int minInclusive, int maxExclusive) override {
        // uniform_int_distribution requires its lower bound not to exceed its upper one. An empty
        // range such as (3, 3) would ask for 3 to 2, so it returns 3 without drawing.
        if (maxExclusive <= minInclusive) return minInclusive;
        return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(_engine);
    }

private:
    std::mt19937 _engine;
};

// A mechanic listed with a value of 0 or less does not count, so such a cell still takes a letter.
bool IsBlocked(const ConfigCellDataModel& cell) {
    for (const auto& [name, value] : cell.cellMechanics) {
        if (value > 0 && EnumUtils::GetTypeFromString<MechanicType>(name) == MechanicType::Blocked) return true;
    }
    return false;
}

class SimulatedBoard {
public:
    SimulatedBoard(const LevelDataModel& level, unsigned seed)
        : _grid(level.gridSize.rows, level.gridSize.cols), _random(seed) {
        _takesTiles.assign(_grid.letters.size(), true);
        if (level.startingBoard) {
            for (const auto& entry : level.startingBoard->board.cells) {
                if (!entry) continue;
                const ConfigCellDataModel& cell = *entry;
                // Skipped before Index is called, since the offset of a cell outside the grid must
                // not be used on the vectors below.
                if (!_grid.Contains(cell.row, cell.column)) continue;
                const auto index = static_cast<std::size_t>(_grid.Index(cell.row, cell.column));
                // A closed cell needs both flags: _takesTiles stops Refill from drawing a letter
                // for it, and playable carries the same fact in the grid handed to the finder.
                if (IsBlocked(cell) || cell.forceNullTileData) {
                    _takesTiles[index] = false;
                    _grid.playable[index] = false;
                } else {
                    // An entry without letters leaves the cell empty but open, so Refill draws one
                    // for it.
                    _grid.letters[index] = Lower(cell.letters);
                }
            }
        }
        Refill();
    }

    const WordFinderGrid& Grid() const { return _grid; }

private:
    static std::string Lower(std::string text) {
        for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text;
    }

    // Runs in index order, so one more configured letter early in the grid can change the letters
    // drawn for the cells after it.
    void Refill() {
        for (std::size_t i = 0; i < _grid.letters.size(); ++i) {
            if (_takesTiles[i] && _grid.letters[i].empty()) {
                _grid.letters[i] = std::string(1, static_cast<char>(std::tolower(static_cast<unsigned char>(
                                                      _factory.GenerateRandomScrabbleLetter(false, _random)))));
            }
        }
    }

    WordFinderGrid _grid;
    std::vector<bool> _takesTiles;
    SeededRandom _random;
    LetterFactory _factory;
};

// What the level lets the player trace: its lengths, less the lengths its
// constraints ban; and the letters they ban, which the game's board never
// draws, so words with them are no words here either.
struct PlayRules {
    WordFinderOptions options;
    std::string bannedLetters;
};

PlayRules RulesOf(const LevelDataModel& level) {
    PlayRules rules;
    rules.options.minWordLength = level.levelMinWordLength;
    rules.options.maxWordLength = level.levelMaxWordLength;
    if (!level.levelConstraints || !level.levelConstraints->enabled) return rules;
    for (const auto& [id, json] : level.levelConstraints->constraints) {
        // A null record fails both casts, just as a record of another type does, and adds no rule.
        const auto record = LevelConstraintFactory::Create(id, json);
        if (const auto* lengths = dynamic_cast<const LevelConstraintBannedWordLengthDataModel*>(record.get())) {
            rules.options.bannedWordLengths.insert(rules.options.bannedWordLengths.end(), lengths->wordLengths.begin(),
                                                   lengths->wordLengths.end());
        } else if (const auto* letters = dynamic_cast<const LevelConstraintBannedLettersDataModel*>(record.get())) {
            for (const char16_t letter : letters->letters) {
                // Letters arrive as UTF-16 units but words are searched as bytes, so only ASCII is
                // kept, in the board's lower case: 'Q' bans "q".
                if (letter < 0x80) rules.bannedLetters += static_cast<char>(std::tolower(static_cast<int>(letter)));
            }
        }
    }
    return rules;
}

// The packed trie where the list has one, as the game's finder prefers.
std::optional<std::vector<WordFinderMatch>> FindWords(const WordFinderGrid& grid, const WordList& words,
                                                      const PlayRules& rules) {
    auto found = words.Packed() ? FindWordsInGrid(grid, *words.Packed(), rules.options)
                                : FindWordsInGrid(grid, words.Root(), rules.options);
    if (found && !rules.bannedLetters.empty()) {
        std::erase_if(*found, [&rules](const WordFinderMatch& match) {
            // One banned letter anywhere is enough: with "qz" banned, "quiz" goes and "suit"
            // stays.
            return match.word.find_first_of(rules.bannedLetters) != std::string::npos;
        });
    }
    return found;
}

}  // namespace

int StartingBoardWordCount(const LevelDataModel& level, const WordList& words, unsigned seed) {
    const SimulatedBoard board(level, seed);
    const auto found = FindWords(board.Grid(), words, RulesOf(level));
    std::set<std::string> distinct;
    // A search that returns nothing counts as 0, the same as a board without words.
    if (found) {
        for (const auto& match : *found) distinct.insert(match.word);
    }
    return static_cast<int>(distinct.size());
}

}  // namespace lexiburst::tools
