#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "board/invisible_hand/invisible_hand_board.h"
#include "board/invisible_hand/invisible_hand_clock.h"
#include "board/invisible_hand/invisible_hand_snapshot.h"
#include "board/invisible_hand/invisible_hand_strategy.h"
#include "board/letters/letter_factory.h"
#include "engine/tasks/cancellation_token.h"
#include "foundation/random/tracked_random.h"

namespace lexiburst {

// Chooses the letters of new tiles on a dedicated thread and hands them back
// to the main thread. The board generator owns one and feeds it: the
// registered candidate board, the cells that wait for letters and the
// desired letters. Every member is for the main thread; the worker thread
// only reads the snapshot published here, draws from its own generator and
// queues its effects on MainThreadDispatcherCtrl, so they land in order and
// before the completion step.
//
// Destroying the worker cancels a running search and joins its thread; the
// actions it has queued then do nothing.
class InvisibleHandWorker {
public:
    // Makes the search on first use, on the worker thread, from a seed drawn
    // from the worker's generator.
    using StrategyFactory = std::function<std::shared_ptr<InvisibleHandStrategy>(std::int32_t seed)>;

    struct Options {
        // The steady clock when none is given.
        std::shared_ptr<IInvisibleHandClock> clock;
        // InvisibleHandCharacterStrategyV2 when none is given.
        StrategyFactory strategyFactory;
        // Seeds the worker's generator; drawn from the engine's shared
        // generator when none is given.
        std::optional<std::int32_t> seed;
    };

    // Waits before a search starts, and while letter-blocking elements move.
    static constexpr double InitialWaitMilliseconds = 25.0;
    static constexpr double UpdatingWaitMilliseconds = 10.0;
    static constexpr double SettledAfterMilliseconds = 25.0;
    static constexpr const char* FallbackSource = "fallback";
    static constexpr const char* ThreadName = "InvisibleHand";

    // The board must outlive the worker. Throws std::invalid_argument
    // without a letter factory.
    InvisibleHandWorker(IInvisibleHandBoard& board, std::shared_ptr<const LetterFactory> letterFactory,
                        Options options);
    InvisibleHandWorker(IInvisibleHandBoard& board, std::shared_ptr<const LetterFactory> letterFactory)
        : InvisibleHandWorker(board, std::move(letterFactory), Options{}) {}
    ~InvisibleHandWorker();
    InvisibleHandWorker(const InvisibleHandWorker&) = delete;
    InvisibleHandWorker& operator=(const InvisibleHandWorker&) = delete;

    // Takes a deep copy of the candidate and a snapshot of the level's rules:
    // later changes to either never reach a search. The desired letters are
    // those the level's letter missions want.
    void RegisterCandidateBoard(const CandidateBoardDataModel& candidate, std::vector<std::string> desiredLetters);
    // A clear opened: a worker that is still settling waits until the next
    // board is registered.
    void ClearCandidateBoard();
    bool HasCandidateBoard() const { return _candidateData != nullptr; }

    // Registers the cell, with the tile it now holds, as waiting for a
    // letter; a waiting cell at the same position is replaced.
    void AddCellWaitingForValue(const TileCellData& cell);
    const std::vector<InvisibleHandWaitingCell>& cellsWaitingForValues() const { return _cellsWaitingForValues; }

    // Starts a worker when a candidate board is registered, a cell waits, the
    // game is not in Tutorial mode and no worker runs; true when it started.
    bool TryTriggerInvisibleHandCalculations(std::optional<InvisibleHandSettings> settings = std::nullopt);
    bool IsRunning() const { return _run != nullptr; }

    // Stops a running worker (its queued actions then do nothing) and forgets
    // every waiting cell.
    void ResetValues();
    // Empties the results kept for the debug report.
    void ResetResultsList();
    // A new board starts: the next search is made afresh.
    void DropStrategy();
    // Cancels a running worker and waits for its thread to end; its queued
    // actions do nothing. The waiting cells stay.
    void CancelAndJoin();

    // Copies of the results since the last ResetResultsList, in run order.
    std::vector<std::shared_ptr<const InvisibleHandResults>> ivhHandResultsList() const;

    // Queues the debug report of the kept results.
    void ShowDebug();
    static void AppendDebug(const std::string& text);

    char GetFallbackCharacter(IRandomGenerator& random) const;
    // Splits the desired letters by how many of their first character the
    // histogram counts: below the configured limit of goal letters on the
    // board (2 without a configuration) in the first list, at or above it in
    // the second. Blank texts are dropped. Main thread (reads the
    // invisible-hand configuration).
    static std::pair<std::vector<std::string>, std::vector<std::string>> GetFilteredDesiredCharacters(
        const std::vector<std::string>& letters, const LetterHistogram& histogram);

private:
    struct Run;

    void StartIvhCalculations(std::optional<InvisibleHandSettings> settings);
    void PublishSnapshot();
    std::shared_ptr<const InvisibleHandSnapshot> PublishedSnapshot() const;

    // Worker thread.
    void CalculateAlgoThreaded(std::optional<InvisibleHandSettings> settings, engine::CancellationToken token,
                               std::uint64_t updatesAtStart);
    std::shared_ptr<const InvisibleHandSnapshot> WaitUntilSettled(const engine::CancellationToken& token,
                                                                  std::uint64_t updatesAtStart);
    std::shared_ptr<InvisibleHandResults> RunStrategy(const std::optional<InvisibleHandSettings>& settings,
                                                      const InvisibleHandSnapshot& snapshot,
                                                      const engine::CancellationToken& token);

    // Main thread, through the dispatcher.
    void ApplyQueuedLetter(const InvisibleHandWaitingCell& cell, char letter, const std::string& source);
    void AlgorithmCompleted(const std::shared_ptr<const InvisibleHandSnapshot>& handled);
    void FinishRun();

    IInvisibleHandBoard& _board;
    const std::shared_ptr<const LetterFactory> _letterFactory;
    const std::shared_ptr<IInvisibleHandClock> _clock;
    const StrategyFactory _strategyFactory;
    // Only the running worker thread draws from it; runs never overlap.
    TrackedRandom _random;

    // Main thread.
    std::shared_ptr<const CandidateBoardDataModel> _candidateData;
    std::vector<std::string> _desiredLetters;
    std::shared_ptr<const InvisibleHandRulesSnapshot> _rules;
    std::vector<InvisibleHandWaitingCell> _cellsWaitingForValues;
    std::shared_ptr<Run> _run;
    // Cancelled when the worker is destroyed, so that nothing it queued
    // touches it afterwards.
    engine::CancellationTokenSource _lifetime;
    // Its token, taken once so the worker thread never reads the source.
    const engine::CancellationToken _lifetimeToken = _lifetime.Token();

    // Shared with the worker thread.
    mutable std::mutex _sharedMutex;
    std::shared_ptr<const InvisibleHandSnapshot> _published;
    std::shared_ptr<InvisibleHandStrategy> _invisibleHandStrategy;
    std::vector<std::shared_ptr<const InvisibleHandResults>> _ivhHandResultsList;
};

}  // namespace lexiburst
