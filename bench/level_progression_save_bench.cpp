// Taking the round's snapshot and writing the level progression's text: a
// 9 × 9 board with mechanics on a third of its tiles and cells, and 100
// played words. Runs after every played word, so it must stay well under a
// frame (target: under 1 ms).
#include <array>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "board/model/tile_cell_data.h"
#include "board/model/tile_data.h"
#include "foundation/persistence/progression_json.h"
#include "round/progression/board_snapshot_qry.h"
#include "round/progression/level_progression_data_model.h"

namespace {

using namespace lexiburst;

constexpr int Size = 9;

// Builds the cells row by row, so the cell at (row, column) sits at index row * Size + column; the
// snapshot's lookup depends on this order.
std::vector<std::shared_ptr<TileCellData>> MakeBoard() {
    constexpr std::array<MechanicType, 4> kinds = {MechanicType::ExtraMove, MechanicType::Ice,
                                                   MechanicType::LetterApple, MechanicType::Multiplier};
    std::vector<std::shared_ptr<TileCellData>> cells;
    for (int i = 0; i < Size * Size; ++i) {
        auto cell = std::make_shared<TileCellData>();
        cell->SetPosition(i / Size, i % Size);
        // Hits 3, 10, 17 and so on to 80: 12 of the 81 cells keep a position but no tile, and skip
        // the mechanics below.
        if (i % 7 == 3) {  // a just-cleared cell
            cells.push_back(cell);
            continue;
        }
        auto tile = std::make_shared<TileData>();
        tile->SetLetterData(LetterData{std::string(1, static_cast<char>('a' + i % 26)), 1, "starting"});
        // Multiples of 3 taken modulo 4 reach all four kinds: 0, 15, 6 and 9 pick indices 0, 3, 2
        // and 1.
        if (i % 3 == 0) tile->tileMechanics().Add(kinds[i % kinds.size()], 1 + i % 3);
        cell->SetTileData(tile);
        // Belongs to the cell, not its tile, so cell 15 carries both sorts of mechanic.
        if (i % 5 == 0) cell->cellMechanics().Add(MechanicType::Blocked, 1);
        cells.push_back(cell);
    }
    return cells;
}

std::shared_ptr<LevelProgressionDataModel> MakeProgression() {
    auto data = std::make_shared<LevelProgressionDataModel>();
    data->sessionLevelProgression = SessionLevelProgressionDataModel::CreateNew();
    for (int i = 0; i < 100; ++i) {
        auto word = std::make_shared<PlayedWordDataModel>();
        word->word = "word" + std::to_string(i);
        word->wordScore = word->score = 5 + i;
        word->wordMultiplier = word->multiplier = 1;
        word->FinalScore = 10 + i;
        data->sessionLevelProgression->playedWords.push_back(word->Copy());
    }
    return data;
}

void BM_SnapshotAndSerialize(benchmark::State& state) {
    // Built once outside the loop, so only the snapshot and the serialising are timed.
    const auto cells = MakeBoard();
    const auto data = MakeProgression();
    std::size_t bytes = 0;
    for (auto _ : state) {
        // Frees the previous snapshot first; emplace alone would hold it until the new one had
        // been built.
        data->sessionLevelProgression->board.reset();
        // The lookup hands out plain pointers that `cells` keeps alive; row 2, column 4 gives
        // index 22.
        data->sessionLevelProgression->board.emplace(BoardSnapshotQry::Execute(
            Size, Size, [&cells](std::int32_t row, std::int32_t column) { return cells[row * Size + column].get(); }));
        const std::string text = SerializeProgressionData<LevelProgressionDataModel>(*data);
        // The text dies with each pass, so its size is kept for the counter.
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SnapshotAndSerialize)->Unit(benchmark::kMicrosecond);

}  // namespace
