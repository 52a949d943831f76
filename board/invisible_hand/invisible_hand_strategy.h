#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "board/invisible_hand/candidate_letter.h"
#include "board/invisible_hand/invisible_hand_rules_snapshot.h"
#include "board/invisible_hand/invisible_hand_settings.h"
#include "board/model/candidate_board_data_model.h"
#include "engine/tasks/cancellation_token.h"
#include "foundation/pools/collection_pooling.h"
#include "mechanics/invisible_hand/invisible_hand_rule_runtime_data.h"
#include "wordgrid/letters/random_generator.h"

namespace lexiburst {

struct InvisibleHandResults;

// The letter search the invisible-hand worker runs on its own thread. One
// object serves one run at a time and is kept between runs, so it may keep
// what it learnt. It must only read what Init hands it (the candidate board
// is shared and must not be changed: clone it to work on a copy) and must
// stop soon after the token is cancelled.
class InvisibleHandStrategy {
public:
    // What the search decided for one cell.
    using CandidateLetter = lexiburst::CandidateLetter;

    virtual ~InvisibleHandStrategy() = default;

    // Before each run, on the worker thread: what the level looked like when
    // the board was registered, and the generator every draw of the run
    // comes from (the worker's own, so a seeded run repeats). Both outlive
    // the run. A search that needs neither ignores them.
    virtual void SetRunContext(std::shared_ptr<const InvisibleHandRulesSnapshot> /*rules*/,
                               IRandomGenerator* /*random*/) {}

    virtual void Init(const std::optional<InvisibleHandSettings>& settings,
                      std::shared_ptr<const CandidateBoardDataModel> candidate,
                      const std::vector<std::string>& desiredLetters) = 0;
    // nullptr when the search found nothing or was cancelled.
    virtual std::shared_ptr<InvisibleHandResults> Execute(const engine::CancellationToken& token) = 0;

    // The runtime records of the rules a search uses, in rule order: the
    // enabled rules listed in the order (compared exactly), each id of the
    // order taking the first of them equal to it ignoring case. None without
    // a configuration, rules or order. Main thread.
    static std::optional<std::vector<std::shared_ptr<InvisibleHandRuleRuntimeData>>> GetActiveRules();
};

// A search's letters by row and column, first index row. The letters live
// in an array rented from the shared pool and go back to it when the grid
// ends (on whichever thread that is), so a search after every word does not
// allocate a board of records each time.
class CandidateLetterGrid {
public:
    CandidateLetterGrid() = default;
    // Throws std::invalid_argument for a negative size.
    CandidateLetterGrid(std::int32_t rows, std::int32_t columns) : _rows(rows), _columns(columns) {
        if (rows < 0 || columns < 0) throw std::invalid_argument("CandidateLetterGrid: negative size");
        _letters = CollectionPooling::CandidateLetterArrayPool.Rent(static_cast<std::size_t>(rows) *
                                                                   static_cast<std::size_t>(columns));
        // A reused array keeps what it held.
        for (CandidateLetter& letter : _letters) letter.Reset();
    }
    CandidateLetterGrid(const CandidateLetterGrid&) = default;
    CandidateLetterGrid(CandidateLetterGrid&& other) noexcept
        : _rows(std::exchange(other._rows, 0)),
          _columns(std::exchange(other._columns, 0)),
          _letters(std::exchange(other._letters, {})) {}
    CandidateLetterGrid& operator=(CandidateLetterGrid other) noexcept {
        std::swap(_rows, other._rows);
        std::swap(_columns, other._columns);
        std::swap(_letters, other._letters);
        return *this;
    }
    ~CandidateLetterGrid() {
        if (!_letters.empty()) CollectionPooling::CandidateLetterArrayPool.Return(std::move(_letters));
    }

    std::int32_t Rows() const { return _rows; }
    std::int32_t Columns() const { return _columns; }
    bool Contains(std::int32_t row, std::int32_t column) const {
        return row >= 0 && row < _rows && column >= 0 && column < _columns;
    }
    // Throws std::out_of_range outside the grid.
    InvisibleHandStrategy::CandidateLetter& operator()(std::int32_t row, std::int32_t column) {
        return _letters.at(Index(row, column));
    }
    const InvisibleHandStrategy::CandidateLetter& operator()(std::int32_t row, std::int32_t column) const {
        return _letters.at(Index(row, column));
    }

private:
    std::size_t Index(std::int32_t row, std::int32_t column) const {
        if (!Contains(row, column)) throw std::out_of_range("CandidateLetterGrid: position outside the grid");
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(_columns) + static_cast<std::size_t>(column);
    }

    std::int32_t _rows = 0;
    std::int32_t _columns = 0;
    std::vector<InvisibleHandStrategy::CandidateLetter> _letters;
};

// What one search run reports. Filled on the worker thread, then only read.
struct InvisibleHandResults {
    // The search's own report text, for the debug display.
    std::string sb;
    // Milliseconds the run took; the worker sets it.
    std::int64_t duration = 0;
    int wordCount = 0;
    // None when the search chose no letters: every waiting cell then gets a
    // fallback letter.
    std::optional<CandidateLetterGrid> grid;
    // The words each rule made, to join its set on the main thread.
    std::vector<InvisibleHandMadeWords> madeWords;
};

}  // namespace lexiburst
