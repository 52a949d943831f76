/*
 * Holds the main-thread half of the letter search: it collects the candidate board and the waiting
 * cells, and starts at most one search thread at a time. Each change to that input is published as
 * a new immutable snapshot under the shared mutex, which is how a thread that is still settling
 * learns of it. Letters come back as queued calls to ApplyQueuedLetter, followed by
 * AlgorithmCompleted, which joins the thread, drops the handled cells and starts another run if
 * cells remain. A board must be registered and a cell added before a trigger has any effect.
 */
#include "board/invisible_hand/invisible_hand_worker.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <stdexcept>
#include <system_error>

#include "board/invisible_hand/invisible_hand_character_strategy_v2.h"
#include "debug/events/debug_events.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "foundation/events/main_thread_dispatcher_ctrl.h"
#include "foundation/start_up/game_state.h"
#include "mechanics/invisible_hand/invisible_hand_state.h"
#include "round/dynamic_game_elements/dynamic_game_element_state.h"

namespace lexiburst {

namespace {

std::int32_t SeedFrom(const std::optional<std::int32_t>& seed) {
    if (seed) return *seed;
    return engine::Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

std::shared_ptr<IInvisibleHandClock> ClockOrSteady(std::shared_ptr<IInvisibleHandClock> clock) {
    return clock ? std::move(clock) : std::make_shared<SteadyInvisibleHandClock>();
}

// Runs in the constructor's initialiser list, so a missing factory stops construction before any
// thread could call GetFallbackCharacter.
std::shared_ptr<const LetterFactory> RequireFactory(std::shared_ptr<const LetterFactory> factory) {
    if (!factory) throw std::invalid_argument("InvisibleHandWorker needs a letter factory");
    return factory;
}

InvisibleHandWorker::StrategyFactory StrategyOrLetterSearch(InvisibleHandWorker::StrategyFactory factory) {
    if (factory) return factory;
    // Its draws come from the worker's generator, handed over before each run.
    return [](std::int32_t) { return std::make_shared<InvisibleHandCharacterStrategyV2>(); };
}

constexpr int DefaultMaxGoalLettersOnBoard = 2;

void LogApplyFailure(const InvisibleHandWaitingCell& cell, char letter, const std::string& source,
                     const std::string& error) {
    engine::Log::Error("[BoardGenerator.InvHand][CalculateAlgoThreaded] Failed to apply queued IVH letter at (" +
                       std::to_string(cell.row) + ", " + std::to_string(cell.column) + ") char '" +
                       std::string(1, letter) + "' source '" + source + "'. " + error);
}

}  // namespace

// One start of the worker thread. The source belongs to the main thread,
// which cancels through it; the thread only holds a token.
struct InvisibleHandWorker::Run {
    engine::CancellationTokenSource cancellationToken;
    std::thread workerThread;
    // Kept so that AlgorithmCompleted can start the follow-up run with the same settings.
    std::optional<InvisibleHandSettings> settings;
};

InvisibleHandWorker::InvisibleHandWorker(IInvisibleHandBoard& board, std::shared_ptr<const LetterFactory> letterFactory,
                                         Options options)
    : _board(board),
      _letterFactory(RequireFactory(std::move(letterFactory))),
      _clock(ClockOrSteady(std::move(options.clock))),
      _strategyFactory(StrategyOrLetterSearch(std::move(options.strategyFactory))),
      _random(SeedFrom(options.seed)) {}

InvisibleHandWorker::~InvisibleHandWorker() {
    // Cancelled before the join because the queued debug report checks only this token, not the
    // run's. The join must then finish before the members go, since the thread uses the clock, the
    // generator and the mutex through this object.
    _lifetime.Cancel();
    CancelAndJoin();
}

void InvisibleHandWorker::RegisterCandidateBoard(const CandidateBoardDataModel& candidate,
                                                 std::vector<std::string> desiredLetters) {
    _candidateData = CloneCandidateBoard(candidate);
    _desiredLetters = std::move(desiredLetters);
    // Taken together with the board, so a search sees rules and letters from the same moment.
    _rules = InvisibleHandRulesSnapshot::Take();
    PublishSnapshot();
}

void InvisibleHandWorker::ClearCandidateBoard() {
    // Publishing null keeps a settling thread looping in WaitUntilSettled. A search that already
    // took its snapshot holds its own reference and goes on.
    _candidateData = nullptr;
    PublishSnapshot();
}

void InvisibleHandWorker::AddCellWaitingForValue(const TileCellData& cell) {
    // The tile's Guid is recorded so that ApplyQueuedLetter can tell whether the same tile is
    // still there. If tile "a" at (2, 3) is replaced by "b" and registered again, only the entry
    // for "b" remains, now last in the list.
    InvisibleHandWaitingCell waiting{cell.row, cell.column, cell.tileData ? cell.tileData->Guid : std::string()};
    std::erase_if(_cellsWaitingForValues, [&](const InvisibleHandWaitingCell& other) {
        return other.row == waiting.row && other.column == waiting.column;
    });
    _cellsWaitingForValues.push_back(std::move(waiting));
    PublishSnapshot();
}

bool InvisibleHandWorker::TryTriggerInvisibleHandCalculations(std::optional<InvisibleHandSettings> settings) {
    if (!_candidateData || _cellsWaitingForValues.empty()) return false;
    if (GameState::GetGameMode() == GameMode::Tutorial) return false;
    // Cells added during a run are not lost: a settling thread picks them up from the newer
    // snapshot, and otherwise AlgorithmCompleted triggers again for them.
    if (_run) return false;
    try {
        StartIvhCalculations(settings);
    } catch (const std::system_error& error) {
        // No thread to be had: the cells keep waiting for the next trigger.
        engine::Log::Exception(error, "[BoardGenerator.InvHand][StartIvhCalculations]");
        return false;
    }
    return true;
}

void InvisibleHandWorker::StartIvhCalculations(std::optional<InvisibleHandSettings> settings) {
    DebugEvents::SetDebugWordGenText.Raise(std::string());
    // Made here, before the thread exists, so that a cancel can never miss it.
    auto run = std::make_shared<Run>();
    run->settings = settings;
    const engine::CancellationToken token = run->cancellationToken.Token();
    // Read before the thread starts, so an update between this trigger and the thread's first look
    // still counts as a change and makes it wait.
    const std::uint64_t updatesAtStart = DynamicGameElementState::LetterBlockingUpdates();
    run->workerThread = std::thread(
        [this, settings, token, updatesAtStart] { CalculateAlgoThreaded(settings, token, updatesAtStart); });
    // Stored only once the thread exists: if std::thread throws, _run stays null and a later
    // trigger can try again.
    _run = std::move(run);
}

void InvisibleHandWorker::CancelAndJoin() {
    if (!_run) return;
    // Cancelling first lets the search stop early instead of making the main thread wait for all
    // of it. The join has to come before the Run is released, because destroying a joinable
    // std::thread ends the program.
    _run->cancellationToken.Cancel();
    if (_run->workerThread.joinable()) _run->workerThread.join();
    _run = nullptr;
}

void InvisibleHandWorker::ResetValues() {
    // The thread ends before the list is emptied, so it cannot settle on a snapshot that has lost
    // its cells.
    CancelAndJoin();
    _cellsWaitingForValues.clear();
    PublishSnapshot();
}

void InvisibleHandWorker::ResetResultsList() {
    std::lock_guard lock(_sharedMutex);
    _ivhHandResultsList.clear();
}

void InvisibleHandWorker::DropStrategy() {
    // Declared before the lock so that it is destroyed after the unlock; the strategy's destructor
    // therefore does not run while the mutex is held.
    std::shared_ptr<InvisibleHandStrategy> dropped;
    std::lock_guard lock(_sharedMutex);
    dropped.swap(_invisibleHandStrategy);
}

std::vector<std::shared_ptr<const InvisibleHandResults>> InvisibleHandWorker::ivhHandResultsList() const {
    std::lock_guard lock(_sharedMutex);
    // Copies the shared pointers under the lock, so the caller can walk the list while the worker
    // thread appends to its own.
    return _ivhHandResultsList;
}

void InvisibleHandWorker::PublishSnapshot() {
    // Built before the lock is taken, which keeps the copying of cells and letters out of the
    // critical section. After the swap it holds the previous snapshot and lets go of it once the
    // mutex is free.
    std::shared_ptr<const InvisibleHandSnapshot> snapshot;
    if (_candidateData) {
        snapshot = std::make_shared<const InvisibleHandSnapshot>(
            InvisibleHandSnapshot{_candidateData, _cellsWaitingForValues, _desiredLetters, _rules});
    }
    std::lock_guard lock(_sharedMutex);
    _published.swap(snapshot);
}

std::shared_ptr<const InvisibleHandSnapshot> InvisibleHandWorker::PublishedSnapshot() const {
    std::lock_guard lock(_sharedMutex);
    return _published;
}

void InvisibleHandWorker::ApplyQueuedLetter(const InvisibleHandWaitingCell& cell, char letter,
                                            const std::string& source) {
    // Failures are caught per letter, so one bad cell does not keep the remaining queued letters
    // or the completion step from running.
    try {
        const auto live = _board.GetLiveCellData(cell.row, cell.column);
        if (!live || !live->tileData) return;
        const std::shared_ptr<TileData> tile = live->tileData;
        // Another tile took the place, or the tile got its letter some other
        // way since the search began: the letter was not chosen for it.
        if (tile->Guid != cell.tileGuid || tile->letterData) return;
        // Prevention is checked again here because the live cell may have gained it after the
        // snapshot was taken.
        if (live->HasLetterPrevention()) {
            tile->SetLetterData(std::nullopt);
            return;
        }
        LetterData data = LetterFactory::GetLetterData(letter);
        data.source = source;
        tile->SetLetterData(std::move(data));
    } catch (const std::exception& error) {
        LogApplyFailure(cell, letter, source, error.what());
    } catch (...) {
        LogApplyFailure(cell, letter, source, "unknown exception");
    }
}

void InvisibleHandWorker::AlgorithmCompleted(const std::shared_ptr<const InvisibleHandSnapshot>& handled) {
    // Copied out before _run is cleared, since the settings live in the Run.
    const std::optional<InvisibleHandSettings> settings = _run ? _run->settings : std::nullopt;
    // The thread queued this as its very last step; the join is immediate.
    if (_run && _run->workerThread.joinable()) _run->workerThread.join();
    // Must be cleared before the trigger below, which refuses to start while _run is set.
    _run = nullptr;
    // Cells registered while the search ran were not part of it and wait on.
    std::erase_if(_cellsWaitingForValues, [&](const InvisibleHandWaitingCell& cell) {
        // Handled cells leave the list even when no letter was applied to them; otherwise they
        // would start the search again and again.
        return std::find(handled->cellsWaitingForValues.begin(), handled->cellsWaitingForValues.end(), cell) !=
               handled->cellsWaitingForValues.end();
    });
    PublishSnapshot();
    try {
        _board.RevealBoard();
        _board.BoardModified();
    } catch (const std::exception& error) {
        // The worker is idle again either way, so the next board still gets
        // its letters.
        engine::Log::Exception(error, "[BoardGenerator.InvHand][AlgorithmCompleted]");
    }
    ShowDebug();
    if (!_cellsWaitingForValues.empty() && _candidateData) TryTriggerInvisibleHandCalculations(settings);
}

void InvisibleHandWorker::ShowDebug() {
    const engine::CancellationToken lifetime = _lifetimeToken;
    MainThreadDispatcherCtrl::Enqueue([this, lifetime] {
        // The results are gathered when this action runs, not when it is queued, so the lifetime
        // check has to come before any use of the worker. Two kept runs of 30 and 45 ms are
        // reported as "75 ms".
        if (lifetime.IsCancellationRequested()) return;
        std::string buffers;
        int wordCount = 0;
        std::int64_t duration = 0;
        for (const auto& results : ivhHandResultsList()) {
            buffers += results->sb;
            wordCount += results->wordCount;
            duration += results->duration;
        }
        AppendDebug(buffers + "\n");
        AppendDebug("WORDS: " + std::to_string(wordCount) + "\n.");
        AppendDebug(std::to_string(duration) + " ms");
    });
}

void InvisibleHandWorker::AppendDebug(const std::string& text) { DebugEvents::AppendDebugWordGenText.Raise(text); }

char InvisibleHandWorker::GetFallbackCharacter(IRandomGenerator& random) const {
    return _letterFactory->GetRandomInvHandCharacter(random);
}

std::pair<std::vector<std::string>, std::vector<std::string>> InvisibleHandWorker::GetFilteredDesiredCharacters(
    const std::vector<std::string>& letters, const LetterHistogram& histogram) {
    std::pair<std::vector<std::string>, std::vector<std::string>> split;
    if (letters.empty()) return split;
    const auto& config = InvisibleHandState::CurrentInvisibleHand;
    const int limit = config ? config->maxGoalLettersOnBoard : DefaultMaxGoalLettersOnBoard;
    for (const auto& letter : letters) {
        // Also skips empty texts, for which find_first_not_of returns npos, so front() below has a
        // character to read.
        if (letter.find_first_not_of(" \t\r\n") == std::string::npos) continue;
        // The lookup is by exact character, case included. With a limit of 2 and counts e = 2, a =
        // 1, "e" goes to the second list and "a" to the first; a letter missing from the histogram
        // counts as 0.
        const auto counted = histogram.find(letter.front());
        const int count = counted == histogram.end() ? 0 : counted->second;
        (count >= limit ? split.second : split.first).push_back(letter);
    }
    return split;
}

}  // namespace lexiburst
