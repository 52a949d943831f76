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
void UseWeightedRandomRule();

// The default rules, the word rule's trie holding `words` (sorted, a–z).
void UseDefaultRulesWithWords(std::vector<std::string> words);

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

    ~ManualInvisibleHandClock() override;
    double NowMilliseconds() const override;
    void Sleep(double milliseconds, const engine::CancellationToken& token) override;

    // A worker is blocked in a sleep that needs more time.
    bool WorkerAsleep() const;

    void Advance(double milliseconds);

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

    ~FakeLiveBoard() override;
    std::shared_ptr<TileCellData> GetLiveCellData(std::int32_t row, std::int32_t column) override;
    void RevealBoard() override;
    void BoardModified() override;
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
    explicit ScriptedStrategy(std::shared_ptr<ScriptedSearch> search);
    ~ScriptedStrategy() override;

    void Init(const std::optional<InvisibleHandSettings>&, std::shared_ptr<const CandidateBoardDataModel> candidate,
              const std::vector<std::string>&) override;

    std::shared_ptr<InvisibleHandResults> Execute(const engine::CancellationToken& token) override;

private:
    std::shared_ptr<ScriptedSearch> _search;
    std::shared_ptr<const CandidateBoardDataModel> _candidate;
};

InvisibleHandWorker::StrategyFactory ScriptedFactory(const std::shared_ptr<ScriptedSearch>& search);

// The same letter, from the same rule, for every cell of the candidate.
std::function<std::shared_ptr<InvisibleHandResults>(const CandidateBoardDataModel&)> EveryCell(
    char letter, std::string ruleSource);

// A board whose every cell holds a new tile without a letter.
std::shared_ptr<BoardDataModel> MakeBlankBoard(int rows, int columns);

// Puts a new tile without a letter in the cell.
std::shared_ptr<TileData> ReplaceTile(BoardDataModel& board, int row, int column);

// What the generator does after a fill: registers a candidate cloned from the
// live board and every tile without a letter as waiting.
void RegisterLiveBoard(InvisibleHandWorker& worker, const BoardDataModel& live,
                       std::vector<std::string> desiredLetters = {});

int TilesWithoutLetter(const BoardDataModel& board);

// Something on the board that keeps new letters back while it moves.
const DynamicGameElementPtr& LetterBlockingElement();

}  // namespace lexiburst::test
