#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "board/invisible_hand/invisible_hand_strategy.h"
#include "mechanics/invisible_hand/ivh_character_db.h"
#include "wordgrid/letter_search/letter_search.h"

namespace lexiburst {

// The invisible hand's letter search on the worker thread: Init marks the
// candidate board's cells, Execute runs the word-grid library's search over
// the rules of the snapshot taken with the board, drawing from the worker's
// generator, and reports the letters with the rule that chose each.
class InvisibleHandCharacterStrategyV2 final : public InvisibleHandStrategy {
public:
    static constexpr char emptyChar = '*';
    static constexpr const char* emptyCharStr = "*";
    static constexpr char PreventLetterDataChar = '!';
    static constexpr char BlockedLetterDataChar = '?';

    InvisibleHandCharacterStrategyV2();

    void SetRunContext(std::shared_ptr<const InvisibleHandRulesSnapshot> rules, IRandomGenerator* random) override;
    void Init(const std::optional<InvisibleHandSettings>& settings,
              std::shared_ptr<const CandidateBoardDataModel> candidate,
              const std::vector<std::string>& desiredLetters) override;
    // nullptr without a run context or when cancelled before or during the
    // search.
    std::shared_ptr<InvisibleHandResults> Execute(const engine::CancellationToken& token) override;

    // Empty keeps the current directions.
    void ApplyDirectionOverrides(const std::vector<std::pair<int, int>>& directions);
    // Goes letter by letter (the plain search) instead of the one walk.
    void UseCellWords(CellWordsFunction cellWords) { _search.UseCellWords(std::move(cellWords)); }

    // The board as marked by the last Init.
    const LetterSearchGrid& initialBoard() const { return _initialBoard; }
    const std::vector<std::string>& desiredLetters() const { return _desiredLetters; }
    int executeCount() const { return _executeCount; }

    // "GRID -> " and one line per row, lower-cased, as one debug message.
    static void PrintGrid(const LetterSearchGrid& grid);
    // "Board Name: " and the name, "Data: ", then "[", every cell followed
    // by ",", and "]", as one debug message.
    static void PrintStringBoard(const LetterSearchGrid& board, const std::string& name);
    // "Path For " + name + " => " and the positions, "(row, column)" each.
    static void PrintPath(const std::vector<std::pair<int, int>>& path, const std::string& name);
    static std::vector<char> CopyCharArray(const std::vector<char>& source) { return source; }
    // Each letter of a board counted, "*" and '\0' left out.
    static std::map<char, int> CreateBoardHistogramWithTempDesiredBoard(const CandidateLetterGrid& board);
    // Lowers the allowance of each goal letter found on the grid, not below 0.
    static void CheckGoalsCharactersOnBoard(const LetterSearchGrid& grid, std::map<char, int>& goals);

private:
    std::shared_ptr<const InvisibleHandRulesSnapshot> _rules;
    IRandomGenerator* _random = nullptr;
    std::optional<InvisibleHandSettings> _settings;
    std::shared_ptr<const CandidateBoardDataModel> _candidate;
    std::vector<std::string> _desiredLetters;
    LetterSearchGrid _initialBoard;
    IvhCharacterDb _ivhCharacterDb;
    LetterSearch _search;
    // Held between runs when the rule set is not cleared.
    std::optional<std::vector<InvisibleHandRuleSnapshot>> _activeRules;
    int _executeCount = 0;
};

}  // namespace lexiburst
