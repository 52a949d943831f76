/*
 * Replaces what surrounds the worker with parts a test controls: its rules, its time, its live
 * board and the search itself. A test typically sets the rules, registers a live board and
 * triggers the worker, which sleeps on the manual clock and may run a scripted strategy. The
 * clock's mutex guards its time, and the scripted search's atomics let the test follow a run from
 * another thread.
 */
#include "tests/board/invisible_hand/invisible_hand_test_support.h"

namespace lexiburst::test {

void UseWeightedRandomRule() {
    auto config = std::make_shared<InvisibleHandConfigDataModel>();
    auto rule = std::make_shared<InvisibleHandRuleDataModel>();
    rule->enabled = true;
    rule->id = InvisibleHandConstants::Rule_WeightedRandom2;
    config->rules = {rule};
    config->ruleOrder = {rule->id};
    InvisibleHandState::SetCurrentInvisibleHand(config);
}

void UseDefaultRulesWithWords(std::vector<std::string> words) {
    InvisibleHandState::SetCurrentInvisibleHand(DefaultInvisibleHandConfig());
    std::sort(words.begin(), words.end());
    const std::vector<std::string_view> views(words.begin(), words.end());
    // Read after the configuration is set, so that the trie goes into the new configuration's
    // records. It lands in the first record, so there must be at least one. The words are sorted
    // before the views are made, because the views point into those strings.
    const auto& rules = InvisibleHandState::CurrentInvisibleHandRuntimeData->ruleRuntimeDatas;
    rules.front().second->letterTrie.store(std::make_shared<const LetterTrie>(*LetterTrie::FromSortedWords(views)));
}

ManualInvisibleHandClock::~ManualInvisibleHandClock() = default;

double ManualInvisibleHandClock::NowMilliseconds() const {
    std::lock_guard lock(_mutex);
    return _now;
}

void ManualInvisibleHandClock::Sleep(double milliseconds, const engine::CancellationToken& token) {
    if (_mode == Mode::FreeRunning) {
        std::lock_guard lock(_mutex);
        _now += milliseconds;
        return;
    }
    // The callback passes through the mutex before it notifies. A sleeper that has tested its
    // condition but not yet blocked still holds the mutex, so the cancellation can't slip into
    // that gap and be missed.
    auto registration = token.Register([this] {
        { std::lock_guard lock(_mutex); }
        _condition.notify_all();
    });
    {
        std::unique_lock lock(_mutex);
        // The end is fixed on entry: a sleep of 50 started at 100 ends at 150, so Advance(30)
        // leaves it blocked and a further Advance(20) ends it.
        const double until = _now + milliseconds;
        _sleepingUntil = until;
        _condition.wait(lock, [&] { return _now >= until || token.IsCancellationRequested(); });
        _sleepingUntil.reset();
    }
    // Done with the mutex free, because the callback needs it: a Dispose that waited for a running
    // callback would otherwise deadlock.
    registration.Dispose();
}

bool ManualInvisibleHandClock::WorkerAsleep() const {
    std::lock_guard lock(_mutex);
    // The end time stays set until the sleeper has really woken. Comparing it with the current
    // time gives false as soon as Advance reaches the end, even if that thread hasn't run yet.
    return _sleepingUntil && *_sleepingUntil > _now;
}

void ManualInvisibleHandClock::Advance(double milliseconds) {
    {
        std::lock_guard lock(_mutex);
        _now += milliseconds;
    }
    _condition.notify_all();
}

FakeLiveBoard::~FakeLiveBoard() = default;

std::shared_ptr<TileCellData> FakeLiveBoard::GetLiveCellData(std::int32_t row, std::int32_t column) {
    return live ? live->GetCell(row, column) : nullptr;
}

void FakeLiveBoard::RevealBoard() { ++reveals; }
void FakeLiveBoard::BoardModified() { ++boardModified; }

ScriptedStrategy::ScriptedStrategy(std::shared_ptr<ScriptedSearch> search) : _search(std::move(search)) {}
ScriptedStrategy::~ScriptedStrategy() = default;

void ScriptedStrategy::Init(const std::optional<InvisibleHandSettings>&,
                            std::shared_ptr<const CandidateBoardDataModel> candidate, const std::vector<std::string>&) {
    _candidate = std::move(candidate);
}

std::shared_ptr<InvisibleHandResults> ScriptedStrategy::Execute(const engine::CancellationToken& token) {
    // Stamped before the count moves: a test that sees the count sees the time.
    if (_search->clock) _search->enteredAt = _search->clock->NowMilliseconds();
    const int run = ++_search->executions;
    // Only the first run across all strategies sharing this search is held. A cancelled hold, or
    // one that outlasts WaitFor's default 30 seconds, still goes on to the answer below.
    if (run == 1 && _search->holdFirstRun) {
        _search->holding = true;
        WaitFor([&] { return _search->released.load() || token.IsCancellationRequested(); });
    }
    if (_search->clock && _search->searchMilliseconds > 0) _search->clock->Advance(_search->searchMilliseconds);
    // An answer function gets the candidate stored by Init, so Init must have run first with a
    // non-null board.
    return _search->answer ? _search->answer(*_candidate) : nullptr;
}

InvisibleHandWorker::StrategyFactory ScriptedFactory(const std::shared_ptr<ScriptedSearch>& search) {
    return [search](std::int32_t) {
        // Each call makes a new strategy around the same search, so the run count carries on from
        // one strategy to the next.
        ++search->created;
        return std::make_shared<ScriptedStrategy>(search);
    };
}

std::function<std::shared_ptr<InvisibleHandResults>(const CandidateBoardDataModel&)> EveryCell(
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

std::shared_ptr<BoardDataModel> MakeBlankBoard(int rows, int columns) {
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

std::shared_ptr<TileData> ReplaceTile(BoardDataModel& board, int row, int column) {
    auto tile = std::make_shared<TileData>();
    board.GetCell(row, column)->SetTileData(tile);
    return tile;
}

void RegisterLiveBoard(InvisibleHandWorker& worker, const BoardDataModel& live,
                       std::vector<std::string> desiredLetters) {
    CandidateBoardDataModel candidate;
    // A clone, so a later ReplaceTile on the live board leaves this candidate alone. Only tiles
    // without a letter are announced as waiting, and that happens before the candidate is
    // registered.
    candidate.board = live.Clone();
    for (int r = 0; r < live.Rows(); ++r) {
        for (int c = 0; c < live.Columns(); ++c) {
            const auto cell = live.GetCell(r, c);
            if (cell && cell->tileData && !cell->tileData->letterData) worker.AddCellWaitingForValue(*cell);
        }
    }
    worker.RegisterCandidateBoard(candidate, std::move(desiredLetters));
}

int TilesWithoutLetter(const BoardDataModel& board) {
    int count = 0;
    for (int r = 0; r < board.Rows(); ++r) {
        for (int c = 0; c < board.Columns(); ++c) {
            const auto cell = board.GetCell(r, c);
            if (cell && cell->tileData && !cell->tileData->letterData) ++count;
        }
    }
    return count;
}

const DynamicGameElementPtr& LetterBlockingElement() {
    // Created once, so a test registers and deregisters the very same element.
    static const DynamicGameElementPtr element = std::make_shared<const DynamicGameElementDataModel>(
        DynamicGameElementDataModel{"TestTilesFalling", true, false, false});
    return element;
}

}  // namespace lexiburst::test
