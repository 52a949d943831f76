// The side of InvisibleHandWorker that runs on its own thread. It reads only
// the published snapshot, the lock-free view of the dynamic game elements and
// its own generator, and reaches the board only through the dispatcher.
#include <cctype>
#include <cmath>
#include <exception>
#include <limits>

#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

#include "board/invisible_hand/invisible_hand_character_strategy_v2.h"
#include "board/invisible_hand/invisible_hand_worker.h"
#include "engine/core/log.h"
#include "foundation/events/main_thread_dispatcher_ctrl.h"
#include "round/dynamic_game_elements/dynamic_game_element_state.h"

namespace lexiburst {

namespace {

constexpr double SettlePollMilliseconds = 1.0;
constexpr int HighestNiceness = -20;

void NameAndRaiseThisThread(const char* name) {
    pthread_setname_np(pthread_self(), name);
    // Asked for, not required: without the right to raise it the search
    // simply runs at normal priority.
    (void)setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), HighestNiceness);
}

// A cell the search left without a real letter gets a fallback one, so that
// no tile stays blank on the board; a search's markers are never letters.
bool IsNoLetter(char letter) {
    return letter == '\0' || std::isspace(static_cast<unsigned char>(letter)) ||
           letter == LetterFactory::BlankCharacter || letter == InvisibleHandCharacterStrategyV2::BlockedLetterDataChar ||
           letter == InvisibleHandCharacterStrategyV2::PreventLetterDataChar;
}

// Sees letter-blocking elements that are updating, or that changed since the
// last look (an element may come and go between two looks).
class LetterBlockingWatch {
public:
    explicit LetterBlockingWatch(std::uint64_t updatesSeen) : _updatesSeen(updatesSeen) {}

    static bool Updating() { return DynamicGameElementState::LetterBlockingElementsUpdating() > 0; }
    bool UpdatedSinceLastLook() {
        const std::uint64_t updates = DynamicGameElementState::LetterBlockingUpdates();
        const bool changed = updates != _updatesSeen;
        _updatesSeen = updates;
        return changed || Updating();
    }

private:
    std::uint64_t _updatesSeen;
};

}  // namespace

void InvisibleHandWorker::CalculateAlgoThreaded(std::optional<InvisibleHandSettings> settings,
                                                engine::CancellationToken token, std::uint64_t updatesAtStart) {
    NameAndRaiseThisThread(ThreadName);
    _clock->Sleep(InitialWaitMilliseconds, token);
    if (token.IsCancellationRequested()) return;
    const std::shared_ptr<const InvisibleHandSnapshot> snapshot = WaitUntilSettled(token, updatesAtStart);
    if (!snapshot) return;

    const double started = _clock->NowMilliseconds();
    std::shared_ptr<InvisibleHandResults> results = RunStrategy(settings, *snapshot, token);
    if (token.IsCancellationRequested()) return;
    const CandidateLetterGrid* grid = nullptr;
    if (results) {
        results->duration = std::llround(_clock->NowMilliseconds() - started);
        if (results->grid) grid = &*results->grid;
        std::lock_guard lock(_sharedMutex);
        _ivhHandResultsList.push_back(results);
    }

    const engine::CancellationToken lifetime = _lifetimeToken;
    for (const InvisibleHandWaitingCell& cell : snapshot->cellsWaitingForValues) {
        if (token.IsCancellationRequested()) return;
        char letter = '\0';
        std::string source;
        if (grid && grid->Contains(cell.row, cell.column)) {
            const auto& chosen = (*grid)(cell.row, cell.column);
            // The search says this cell takes no letter.
            if (chosen.letter == InvisibleHandCharacterStrategyV2::PreventLetterDataChar) continue;
            letter = chosen.letter;
            source = chosen.ruleSource;
        }
        if (IsNoLetter(letter)) {
            letter = GetFallbackCharacter(_random);
            source = FallbackSource;
        }
        if (IsNoLetter(letter)) continue;
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        MainThreadDispatcherCtrl::Enqueue([this, lifetime, token, cell, letter, source] {
            if (lifetime.IsCancellationRequested() || token.IsCancellationRequested()) return;
            ApplyQueuedLetter(cell, letter, source);
        });
    }
    if (token.IsCancellationRequested()) return;
    if (results && !results->madeWords.empty()) {
        MainThreadDispatcherCtrl::Enqueue([lifetime, token, made = results->madeWords] {
            if (lifetime.IsCancellationRequested() || token.IsCancellationRequested()) return;
            JoinMadeWords(made);
        });
    }
    MainThreadDispatcherCtrl::Enqueue([this, lifetime, token, snapshot] {
        if (lifetime.IsCancellationRequested() || token.IsCancellationRequested()) return;
        AlgorithmCompleted(snapshot);
    });
}

std::shared_ptr<const InvisibleHandSnapshot> InvisibleHandWorker::WaitUntilSettled(
    const engine::CancellationToken& token, std::uint64_t updatesAtStart) {
    LetterBlockingWatch watch(updatesAtStart);
    double countdown = watch.UpdatedSinceLastLook() ? SettledAfterMilliseconds : -1.0;
    for (;;) {
        auto snapshot = PublishedSnapshot();
        if (countdown <= 0.0 && snapshot) return snapshot;
        if (token.IsCancellationRequested()) return nullptr;
        if (LetterBlockingWatch::Updating()) {
            _clock->Sleep(UpdatingWaitMilliseconds, token);
            countdown = SettledAfterMilliseconds;
            watch.UpdatedSinceLastLook();
            continue;
        }
        const double before = _clock->NowMilliseconds();
        _clock->Sleep(SettlePollMilliseconds, token);
        if (token.IsCancellationRequested()) return nullptr;
        countdown -= _clock->NowMilliseconds() - before;
        if (watch.UpdatedSinceLastLook()) countdown = SettledAfterMilliseconds;
    }
}

std::shared_ptr<InvisibleHandResults> InvisibleHandWorker::RunStrategy(
    const std::optional<InvisibleHandSettings>& settings, const InvisibleHandSnapshot& snapshot,
    const engine::CancellationToken& token) {
    try {
        std::shared_ptr<InvisibleHandStrategy> strategy;
        {
            std::lock_guard lock(_sharedMutex);
            if (!_invisibleHandStrategy) {
                _invisibleHandStrategy =
                    _strategyFactory(_random.Next(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
            }
            strategy = _invisibleHandStrategy;
        }
        if (!strategy) return nullptr;
        strategy->SetRunContext(snapshot.rules, &_random);
        strategy->Init(settings, snapshot.candidate, snapshot.desiredLetters);
        return strategy->Execute(token);
    } catch (const std::exception& error) {
        // A failed search is a search without result: the cells get
        // fallback letters.
        engine::Log::Exception(error, "[BoardGenerator.InvHand][CalculateAlgoThreaded]");
        return nullptr;
    }
}

}  // namespace lexiburst
