// Building the chapter collection from a 1,000-line level pack, as the game
// does when a chapter set arrives (the budget is 100 ms a pack). Each line is
// a level of the size the packs carry: a fully authored 6 x 5 board, its
// missions, rewards, invisible-hand rules and enabled mechanics.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "meta/levels/chapters_state.h"
#include "meta/levels/load_levels.h"

namespace {

// Builds one pack line as a JSON object, its quotes kept literal by raw strings. Only the number
// taken from index changes between lines: index 0 gives "level-1", content_hash "c0ffee1" and 1
// for the layout, bank and level numbers. Board, missions and rules are the same on each line.
std::string PackLine(int index) {
    static const char* const rows[] = {"stare", "lonet", "pired", "musac", "hotel", "grain"};
    std::string cells;
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 5; ++column) {
            if (!cells.empty()) cells += ",";
            // Cells go in row by row; the comma test above is false only for the first cell, so
            // the array gets no leading comma. Ice falls where row + column is 0, 4 or 8, which is
            // 1 + 5 + 2 = 8 cells, the same number as the Ice target's value below. Changing the
            // board size or the modulus breaks that match.
            cells += R"({"row":)" + std::to_string(row) + R"(,"column":)" + std::to_string(column) +
                     R"(,"letters":")" + std::string(1, rows[row][column]) +
                     R"(","locked":false,"blocksFallingTiles":false,"cellMechanics":{},"tileMechanics":)" +
                     ((row + column) % 4 == 0 ? R"({"Ice":1})" : "{}") + R"(,"forceNullTileData":false})";
        }
    }
    const std::string n = std::to_string(index + 1);
    // The backslashes in the coins reward stay in the text, so coins is a JSON string that itself
    // holds JSON, not a nested object.
    return R"({"data":{"enabled":true,"version":"3","name":"level-)" + n +
           R"(","description":"","maxMoves":20,"gridSize":{"rows":6,"cols":5},"startingBoard":{"board":{"cells":[)" +
           cells +
           R"(]}},"invisibleHandConfig":{"maxGoalLettersOnBoard":4,"ruleOrder":["WR1","WR2"],"rules":[{"enabled":true,"id":"WR1","thresholds":[3,4,5],"characterWeights":"e5a3r2"},{"enabled":true,"id":"WR2","thresholds":[2,3],"characterWeights":"s2t2"}]},)"
           R"("difficultyTag":{"difficultyTag":"level_difficulty_hard"},"targets":[{"enabled":true,"version":"1","name":"","description":"","targetType":"collectable","targetValue":"Ice","value":8,"wordLength":0},{"enabled":true,"version":"1","name":"","description":"","targetType":"levelscore","targetValue":"","value":400,"wordLength":0}],)"
           R"("rewards":{"coins":"{\"currencyAmount\":25}"},"moveDecrementForgivenessIfWordAboveLength":true,"moveDecrementForgivenessWordLength":6,"levelMinWordLength":3,"levelMaxWordLength":8,)"
           R"("mechanicsEnabled":{"mechanicTypes":[{"mechanicType":"Ice","spawnEnabled":true},{"mechanicType":"Box","spawnEnabled":false}]}},)"
           R"("content_hash":"c0ffee)" + n + R"(","level_layout_id":)" + n + R"(,"bank_id":)" + n + R"(,"number":)" + n +
           R"(,"rewards":[]})";
}

void BM_LoadLevelsFromAThousandLinePack(benchmark::State& state) {
    std::vector<std::string> lines;
    std::size_t bytes = 0;
    for (int i = 0; i < 1000; ++i) {
        lines.push_back(PackLine(i));
        // The extra 1 stands for the newline that would end each line in a file; the strings
        // themselves carry none.
        bytes += lines.back().size() + 1;
    }
    // Built before the timed loop and const, so each iteration loads the same input and no time
    // goes into making it.
    const std::optional<std::vector<std::string>> pack(std::move(lines));
    for (auto _ : state) {
        if (!lexiburst::LoadLevels(pack, 1)) {
            state.SkipWithError("the pack gave no collection");
            return;
        }
        benchmark::DoNotOptimize(lexiburst::ChaptersState::RawLevelsData.data());
    }
    // The mean size of a line; the divisor has to follow the line count of the loop above.
    state.counters["line_bytes"] = static_cast<double>(bytes) / 1000.0;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
// Wall time: a big pack is read on a few threads.
BENCHMARK(BM_LoadLevelsFromAThousandLinePack)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

