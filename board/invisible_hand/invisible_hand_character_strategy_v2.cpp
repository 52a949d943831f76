/*
 * Turns a candidate board into a grid of letters and marks, then runs the letter search over a
 * copy of it. SetRunContext and Init supply the input; Execute needs the rules and the random
 * generator from the former and the marked grid from the latter. Rules may be carried from one run
 * to the next, so Execute first brings the held ones up to date with the new snapshot. Words made
 * are only reported in the results, together with the set each rule copied from.
 */
#include "board/invisible_hand/invisible_hand_character_strategy_v2.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "board/model/board_data_model.h"
#include "engine/core/log.h"
#include "mechanics/model/grid_mechanic_components.h"
#include "mechanics/model/mechanic_components.h"

namespace lexiburst {
namespace {

char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// Compares ownership rather than locked pointers, so the answer holds even after the runtime data
// has expired. Two empty pointers also count as the same.
bool SameRuntime(const std::weak_ptr<InvisibleHandRuleRuntimeData>& a,
                 const std::weak_ptr<InvisibleHandRuleRuntimeData>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

}  // namespace

InvisibleHandCharacterStrategyV2::InvisibleHandCharacterStrategyV2() = default;

// The random generator is kept as a plain pointer and not owned, so it has to outlive every
// Execute that uses it.
void InvisibleHandCharacterStrategyV2::SetRunContext(std::shared_ptr<const InvisibleHandRulesSnapshot> rules,
                                                     IRandomGenerator* random) {
    _rules = std::move(rules);
    _random = random;
}

void InvisibleHandCharacterStrategyV2::ApplyDirectionOverrides(const std::vector<std::pair<int, int>>& directions) {
    _search.SetDirections(directions);
}

void InvisibleHandCharacterStrategyV2::Init(const std::optional<InvisibleHandSettings>& settings,
                                            std::shared_ptr<const CandidateBoardDataModel> candidate,
                                            const std::vector<std::string>& desiredLetters) {
    _settings = settings;
    _candidate = std::move(candidate);
    _desiredLetters.clear();
    // Lower-cased to match the grid's letters, with duplicates dropped and first-seen order kept:
    // "A", "b", "a" becomes "a", "b".
    for (const std::string& letter : desiredLetters) {
        std::string lower = letter;
        for (char& c : lower) c = Lower(c);
        if (std::find(_desiredLetters.begin(), _desiredLetters.end(), lower) == _desiredLetters.end()) {
            _desiredLetters.push_back(std::move(lower));
        }
    }

    // A missing candidate or board gives a grid of 0 by 0, so the loops below do not run.
    const BoardDataModel* board = _candidate ? _candidate->board.get() : nullptr;
    const int rows = board ? board->Rows() : 0;
    const int columns = board ? board->Columns() : 0;
    _initialBoard = LetterSearchGrid(rows, columns);
    // A run without settings treats cells below blockers as closed, the same as when the setting
    // is off.
    const bool markBelowBlockers = !settings || !settings->generateBelowBlockedCells;
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            // Cells lie row by row: with 5 columns, row 2 and column 3 is index 13. Execute and
            // PrintGrid use the same formula.
            LetterSearchCell& entry = _initialBoard.cells[static_cast<std::size_t>(row * columns + column)];
            const auto cell = board->GetCell(row, column);
            char letter = emptyChar;
            if (cell && cell->tileData && cell->tileData->letterData && !cell->tileData->letterData->letter.empty()) {
                letter = Lower(cell->tileData->letterData->letter.front());
            }
            // A '?' in the board's own data is read as empty, because in the grid that character
            // is the mark for a blocked cell and is written together with the flag below.
            if (letter == BlockedLetterDataChar) letter = emptyChar;
            entry.letter = letter;
            // A position without a cell keeps '*' and has no flags set.
            if (!cell) continue;

            bool belowBlocker = false;
            if (markBelowBlockers) {
                // Looks through all rows above in the same column, not just the nearest. A blocker
                // in row 1 marks row 2 and those after it, but not row 1 itself.
                for (int above = row - 1; above >= 0 && !belowBlocker; --above) {
                    const auto upper = board->GetCell(above, column);
                    belowBlocker = upper && upper->BlocksFallingTiles();
                }
            }
            // The mark replaces a letter the cell may already hold, and the component checks below
            // are skipped for it.
            if (belowBlocker) {
                entry.letter = BlockedLetterDataChar;
                entry.blocked = true;
                continue;
            }
            // Taken once, before a mark is written. Testing the letter again later would see '!'
            // instead of '*', and a cell that also has goal letter prevention would miss its
            // second flag.
            const bool empty = entry.letter == emptyChar;
            if (empty && cell->HasMechanicComponent<NoTileSpawningComponent>(true, false)) {
                entry.letter = PreventLetterDataChar;
                entry.preventLetter = true;
            }
            // Unlike the letter preventions, this flag is also set on cells that already have a
            // letter.
            if (cell->HasMechanicComponent<PreventPlayableMechanicComponent>(true, false)) entry.preventPlayable = true;
            if (empty && cell->HasMechanicComponent<LetterPreventionMechanicComponent>(false, true)) {
                entry.letter = PreventLetterDataChar;
                entry.preventLetter = true;
            }
            if (empty && cell->HasMechanicComponent<GoalLetterPreventionMechanicComponent>(false, true)) {
                entry.preventGoalLetter = true;
            }
            if (cell->HasMechanicComponent<PreventPlayableMechanicComponent>(false, true)) entry.preventPlayable = true;
        }
    }
    PrintGrid(_initialBoard);
}

std::shared_ptr<InvisibleHandResults> InvisibleHandCharacterStrategyV2::Execute(const engine::CancellationToken& token) {
    if (token.IsCancellationRequested() || !_rules || !_random) return nullptr;
    auto results = std::make_shared<InvisibleHandResults>();
    // The search writes into a copy, so the board marked by Init stays as it was and can be run
    // again.
    LetterSearchGrid grid = _initialBoard;

    // The snapshot's rules are taken whole on the first run or when the rule set is to be cleared.
    // Otherwise the held list stays in charge: rules found only in the new snapshot are not added,
    // and held rules missing from it stay unchanged.
    if (_rules->clearRuleSet || !_activeRules) {
        _activeRules = _rules->activeRules;
    } else if (_rules->activeRules) {
        // The same rules as before; a rebuild since may have given them new
        // tries and sets.
        for (InvisibleHandRuleSnapshot& held : *_activeRules) {
            for (const InvisibleHandRuleSnapshot& fresh : *_rules->activeRules) {
                if (!SameRuntime(held.runtime, fresh.runtime)) continue;
                held.rule.trie = fresh.rule.trie;
                // A different set means a rebuild took place, so the held words are replaced. With
                // the same set the two are merged, which keeps held words that have not reached
                // the live set yet: {cat, dog} held and {cat, sun} fresh give {cat, dog, sun}.
                if (held.madeSet != fresh.madeSet) {
                    held.rule.madeWords = fresh.rule.madeWords;
                    held.madeSet = fresh.madeSet;
                } else {
                    held.rule.madeWords.insert(fresh.rule.madeWords.begin(), fresh.rule.madeWords.end());
                }
                break;
            }
        }
    }

    if (!_activeRules) {
        // The run still goes on to return results in this case, holding the grid as Init marked it
        // and no words.
        engine::Log::Error("[InvisibleHandCharacterStrategyV2][RunSimForRules] -> activeRules is null");
    } else {
        std::vector<LetterSearchRule> rules;
        rules.reserve(_activeRules->size());
        // Moves the rules out to avoid copying their word sets, which leaves the held entries
        // hollow until they are moved back after the search.
        for (InvisibleHandRuleSnapshot& held : *_activeRules) rules.push_back(std::move(held.rule));
        LetterSearchSettings settings;
        settings.targetWordsThreshold = _rules->targetWordsThreshold;
        settings.levelMinWordLength = _rules->levelMinWordLength;
        settings.bannedLetters = _rules->bannedLetters;
        settings.goalLetters = _desiredLetters;
        settings.defaultWeights = _ivhCharacterDb.allCharacterWeights();
        const auto outcome = _search.Run(
            grid, rules, settings, *_random, [&token] { return token.IsCancellationRequested(); },
            [](const std::string& line) { engine::Log::Error(line); });
        // Must come before the cancellation return below; otherwise a cancelled run would leave
        // moved-from rules for the next one. Order is unchanged, so index i names the same rule in
        // both lists.
        for (std::size_t i = 0; i < rules.size(); ++i) (*_activeRules)[i].rule = std::move(rules[i]);
        if (!outcome || token.IsCancellationRequested()) return nullptr;
        // Each word is followed by a comma, the last one included: "cat,dog,".
        for (const std::string& word : outcome->wordsMade) results->sb += word + ",";
        results->wordCount = static_cast<int>(outcome->wordsMade.size());
        // The lists run parallel to the rules passed in, so the index leads back to the runtime
        // and set the words belong to. Rules that made nothing are left out.
        for (std::size_t i = 0; i < outcome->wordsByRule.size(); ++i) {
            if (outcome->wordsByRule[i].empty()) continue;
            const InvisibleHandRuleSnapshot& held = (*_activeRules)[i];
            results->madeWords.push_back(InvisibleHandMadeWords{held.runtime, held.madeSet, outcome->wordsByRule[i]});
        }
    }
    // Also covers the path without rules, so a cancelled run never hands back a grid.
    if (token.IsCancellationRequested()) return nullptr;

    CandidateLetterGrid letters(grid.rows, grid.columns);
    for (int row = 0; row < grid.rows; ++row) {
        for (int column = 0; column < grid.columns; ++column) {
            const LetterSearchCell& cell = grid.cells[static_cast<std::size_t>(row * grid.columns + column)];
            CandidateLetter& entry = letters(row, column);
            entry.letter = cell.letter;
            entry.preventLetter = cell.preventLetter;
            entry.preventGoalLetter = cell.preventGoalLetter;
            entry.blocked = cell.blocked;
            entry.preventPlayable = cell.preventPlayable;
            entry.ruleSource = cell.ruleSource;
        }
    }
    results->grid = std::move(letters);
    PrintGrid(grid);
    // Counts completed runs only, since cancelled ones have returned before this.
    ++_executeCount;
    return results;
}

// Failures while building or logging the text are caught here, so that a debug print cannot end a
// search run.
void InvisibleHandCharacterStrategyV2::PrintGrid(const LetterSearchGrid& grid) {
    try {
        std::string text = "GRID -> ";
        for (int row = 0; row < grid.rows; ++row) {
            text += "\n";
            for (int column = 0; column < grid.columns; ++column) {
                text += Lower(grid.cells[static_cast<std::size_t>(row * grid.columns + column)].letter);
            }
        }
        engine::Log::Info(text);
    } catch (const std::exception& error) {
        engine::Log::Error(error.what());
    }
}

void InvisibleHandCharacterStrategyV2::PrintStringBoard(const LetterSearchGrid& board, const std::string& name) {
    std::string text = "Board Name: " + name + "\nData: \n[";
    for (const LetterSearchCell& cell : board.cells) {
        text += cell.letter;
        text += ",";
    }
    engine::Log::Info(text + "]");
}

void InvisibleHandCharacterStrategyV2::PrintPath(const std::vector<std::pair<int, int>>& path, const std::string& name) {
    std::string text = "Path For " + name + " => ";
    for (const auto& [row, column] : path) text += "(" + std::to_string(row) + ", " + std::to_string(column) + ")";
    engine::Log::Info(text);
}

// The marks '!' and '?' are counted like letters: a board of a, a, * and ! gives 2 for a and 1 for
// !.
std::map<char, int> InvisibleHandCharacterStrategyV2::CreateBoardHistogramWithTempDesiredBoard(
    const CandidateLetterGrid& board) {
    std::map<char, int> histogram;
    for (int row = 0; row < board.Rows(); ++row) {
        for (int column = 0; column < board.Columns(); ++column) {
            const char letter = board(row, column).letter;
            if (letter == '\0' || letter == emptyChar) continue;
            ++histogram[letter];
        }
    }
    return histogram;
}

// Keys must be in the same case as the grid. With an allowance of 2 for a, three cells holding a
// bring it to 0 and the third changes nothing.
void InvisibleHandCharacterStrategyV2::CheckGoalsCharactersOnBoard(const LetterSearchGrid& grid,
                                                                   std::map<char, int>& goals) {
    for (const LetterSearchCell& cell : grid.cells) {
        const auto goal = goals.find(cell.letter);
        if (goal != goals.end() && goal->second > 0) --goal->second;
    }
}

}  // namespace lexiburst
