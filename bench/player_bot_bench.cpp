// The player bot playing packaged levels in the real game, headless, as
// `lexiburst-levels play` and `check` run it: one round a repetition, on
// seeds 1, 2, ... in turn.
//   BM_PlayerBotRound/1   level 1: a 5×5 board and a score mission
//   BM_PlayerBotRound/21  level 21: an 8×8 board with ice and two missions
// Reported: turns a second (words traced) and levels a minute (rounds
// played to their end), on the wall clock.
// Built with the game's own scene code (app/ without its main).

#include <chrono>
#include <cstdint>
#include <filesystem>

#include <benchmark/benchmark.h>

#include "app/player_bot_rounds.h"

namespace {

void BM_PlayerBotRound(benchmark::State& state) {
    // Booted afresh for each level measured; the boot is not timed.
    lexiburst::app::PlayerBotRounds rounds(std::filesystem::path(LEXIBURST_SOURCE_DIR) / "resources");
    if (!rounds.startError().empty()) {
        state.SkipWithError(rounds.startError().c_str());
        return;
    }
    const int level = static_cast<int>(state.range(0));
    unsigned seed = 0;
    std::int64_t turns = 0;
    std::int64_t ended = 0;
    const auto started = std::chrono::steady_clock::now();
    for (auto _ : state) {
        const auto round = rounds.Play(level, ++seed);
        turns += round.figures.turns;
        ended += round.ended ? 1 : 0;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    state.counters["turns_per_second"] = static_cast<double>(turns) / seconds;
    state.counters["levels_per_minute"] = static_cast<double>(ended) * 60.0 / seconds;
}

BENCHMARK(BM_PlayerBotRound)->Arg(1)->Arg(21)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

}  // namespace
