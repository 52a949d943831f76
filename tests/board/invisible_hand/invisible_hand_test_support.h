#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "board/invisible_hand/invisible_hand_board.h"
#include "board/invisible_hand/invisible_hand_clock.h"
#include "board/invisible_hand/invisible_hand_strategy.h"
#include "board/invisible_hand/invisible_hand_worker.h"
#include "board/model/board_data_model.h"
#include "mechanics/invisible_hand/default_invisible_hand_config.h"
#include "mechanics/invisible_hand/invisible_hand_constants.h"
#include "mechanics/invisible_hand/invisible_hand_state.h"
#include "round/dynamic_game_elements/dynamic_game_element_data_model.h"
#include "wordgrid/trie/letter_trie.h"

namespace lexiburst::test {

// The level's rules: the weighted random rule alone, so that every searched
// cell gets a letter drawn by "WR2".
inline void UseWeightedRandomRule() {
    auto config = std::make_shared<InvisibleHandConfigDataModel>();
    auto rule = std::make_shared<InvisibleHandRuleDataModel>();
    rule->enabled = true;
    rule->id = InvisibleHandConstants::Rule_WeightedRandom2;
    config->rules = {rule};
    config->ruleOrder = {rule->id};
    InvisibleHandState::SetCurrentInvisibleHand(config);
}

// The default rules, the word rule's trie holding `words` (sorted, a–z).
inline void UseDefaultRulesWithWords(std::vector<std::string> words) {
    InvisibleHandState::SetCurrentInvisibleHand(DefaultInvisibleHandConfig());
    std::sort(words.begin(), words.end());
    const std::vector<std::string_view> views(words.begin(), words.end());
    const auto& rules = InvisibleHandState::CurrentInvisibleHandRuntimeData->ruleRuntimeDatas;
    rules.front().second->letterTrie.store(std::make_shared<const LetterTrie>(*LetterTrie::FromSortedWords(views)));
}

// Polls a condition that another thread makes true, up to a generous bound
// of real time (sanitizer builds are slow); returns whether it held.
template <typename Predicate>
bool WaitFor(Predicate condition, std::chrono::seconds bound = std::chrono::seconds(30)) {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return condition();
        std::this_thread::yield();
    }
    return true;
}

// The worker's time, driven by the test. Gated: a sleep blocks until the
// test advances past its end (or the token is cancelled), so every wait of
// the worker is stepped by hand. Free-running: a sleep just moves the time
// on, so a worker settles at once unless something blocks it.
class ManualInvisibleHandClock final : public IInvisibleHandClock {
public:
    enum class Mode { Gated, FreeRunning };
    explicit ManualInvisibleHandClock(Mode mode = Mode::Gated) : _mode(mode) {}

    double NowMilliseconds() const override {
        std::lock_guard lock(_mutex);
        return _now;
    }

    void Sleep(double milliseconds, const engine::CancellationToken& token) override {
        if (_mode == Mode::FreeRunning) {
            std::lock_guard lock(_mutex);
            _now += milliseconds;
            return;
        }
        auto registration = token.Register([this] {
            { std::lock_guard lock(_mutex); }
            _condition.notify_all();
        });
        {
            std::unique_lock lock(_mutex);
            const double until = _now + milliseconds;
            _sleepingUntil = until;
            _condition.wait(lock, [&] { return _now >= until || token.IsCancellationRequested(); });
            _sleepingUntil.reset();
        }
        registration.Dispose();
    }

    // A worker is blocked in a sleep that needs more time.
    bool WorkerAsleep() const {
        std::lock_guard lock(_mutex);
        return _sleepingUntil && *_sleepingUntil > _now;
    }

    void Advance(double milliseconds) {
        {
            std::lock_guard lock(_mutex);
            _now += milliseconds;
        }
        _condition.notify_all();
    }

private:
    const Mode _mode;
    mutable std::mutex _mutex;
    std::condition_variable _condition;
    double _now = 0.0;
    std::optional<double> _sleepingUntil;
};

// The live board as the worker sees it through the generator.
class FakeLiveBoard final : public IInvisibleHandBoard {
public:
    std::shared_ptr<BoardDataModel> live;
    int reveals = 0;
    int boardModified = 0;

    std::shared_ptr<TileCellData> GetLiveCellData(std::int32_t row, std::int32_t column) override {
        return live ? live->GetCell(row, column) : nullptr;
    }
    void RevealBoard() override { ++reveals; }
    void BoardModified() override { ++boardModified; }
};

// What a scripted search does, shared between the test and the worker thread.
struct ScriptedSearch {
    // Letters by position; nullptr for "no result".
    std::function<std::shared_ptr<InvisibleHandResults>(const CandidateBoardDataModel&)> answer;
    // When set, the first run blocks in Execute until released (or cancelled).
    bool holdFirstRun = false;
    std::shared_ptr<ManualInvisibleHandClock> clock;
    // Time the search itself takes, on the manual clock.
    double searchMilliseconds = 0.0;

    std::atomic<int> executions{0};
    std::atomic<int> created{0};
    std::atomic<bool> holding{false};
    std::atomic<bool> released{false};
    std::atomic<double> enteredAt{-1.0};
};

class ScriptedStrategy final : public InvisibleHandStrategy {
public:
    explicit ScriptedStrategy(std::shared_ptr<ScriptedSearch> search) : _search(std::move(search)) {}

    void Init(const std::optional<InvisibleHandSettings>&, std::shared_ptr<const CandidateBoardDataModel> candidate,
              const std::vector<std::string>&) override {
        _candidate = std::move(candidate);
    }

    std::shared_ptr<InvisibleHandResults> Execute(const engine::CancellationToken& token) override {
        // Stamped before the count moves: a test that sees the count sees the time.
        if (_search->clock) _search->enteredAt = _search->clock->NowMilliseconds();
        const int run = ++_search->executions;
        if (run == 1 && _search->holdFirstRun) {
            _search->holding = true;
            WaitFor([&] { return _search->released.load() || token.IsCancellationRequested(); });
        }
        if (_search->clock && _search->searchMilliseconds > 0) _search->clock->Advance(_search->searchMilliseconds);
        return _search->answer ? _search->answer(*_candidate) : nullptr;
    }

private:
    std::shared_ptr<ScriptedSearch> _search;
    std::shared_ptr<const CandidateBoardDataModel> _candidate;
};

inline InvisibleHandWorker::StrategyFactory ScriptedFactory(const std::shared_ptr<ScriptedSearch>& search) {
    return [search](std::int32_t) {
        ++search->created;
        return std::make_shared<ScriptedStrategy>(search);
    };
}

// The same letter, from the same rule, for every cell of the candidate.
inline std::function<std::shared_ptr<InvisibleHandResults>(const CandidateBoardDataModel&)> EveryCell(
    char letter, std::string ruleSource) {
    return [letter, ruleSource](const CandidateBoardDataModel& candidate) {
        auto results = std::make_shared<InvisibleHandResults>();
        CandidateLetterGrid grid(candidate.board->Rows(), candidate.board->Columns());
        for (int r = 0; r < grid.Rows(); ++r) {
            for (int c = 0; c < grid.Columns(); ++c) grid(r, c) = {letter, false, false, false, false, ruleSource};
        }
        results->grid = std::move(grid);
        return results;
    };
}

// A board whose every cell holds a new tile without a letter.
inline std::shared_ptr<BoardDataModel> MakeBlankBoard(int rows, int columns) {
    auto board = std::make_shared<BoardDataModel>(rows, columns);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            auto cell = std::make_shared<TileCellData>();
            cell->SetPosition(r, c);
            cell->SetTileData(std::make_shared<TileData>());
            board->boardGridData(r, c) = cell;
        }
    }
    return board;
}

// Puts a new tile without a letter in the cell.
inline std::shared_ptr<TileData> ReplaceTile(BoardDataModel& board, int row, int column) {
    auto tile = std::make_shared<TileData>();
    board.GetCell(row, column)->SetTileData(tile);
    return tile;
}

// What the generator does after a fill: registers a candidate cloned from the
// live board and every tile without a letter as waiting.
inline void RegisterLiveBoard(InvisibleHandWorker& worker, const BoardDataModel& live,
                              std::vector<std::string> desiredLetters = {}) {
    CandidateBoardDataModel candidate;
    candidate.board = live.Clone();
    for (int r = 0; r < live.Rows(); ++r) {
        for (int c = 0; c < live.Columns(); ++c) {
            const auto cell = live.GetCell(r, c);
            if (cell && cell->tileData && !cell->tileData->letterData) worker.AddCellWaitingForValue(*cell);
        }
    }
    worker.RegisterCandidateBoard(candidate, std::move(desiredLetters));
}

inline int TilesWithoutLetter(const BoardDataModel& board) {
    int count = 0;
    for (int r = 0; r < board.Rows(); ++r) {
        for (int c = 0; c < board.Columns(); ++c) {
            const auto cell = board.GetCell(r, c);
            if (cell && cell->tileData && !cell->tileData->letterData) ++count;
        }
    }
    return count;
}

// Something on the board that keeps new letters back while it moves.
inline const DynamicGameElementPtr& LetterBlockingElement() {
    static const DynamicGameElementPtr element = std::make_shared<const DynamicGameElementDataModel>(
        DynamicGameElementDataModel{"TestTilesFalling", true, false, false});
    return element;
}

}  // namespace lexiburst::test
