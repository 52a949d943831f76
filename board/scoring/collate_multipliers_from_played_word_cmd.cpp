/*
 * Works out the two multipliers of a played word by running one product over the path and
 * continuing it over the extra cells. Contributions of 2, 1 and 3 on the path give 6, and an extra
 * cell with 2 brings the total to 12.
 */
#include "board/scoring/collate_multipliers_from_played_word_cmd.h"

#include <cstdint>
#include <limits>

#include "mechanics/config/get_config_for_mechanic_qry.h"
#include "mechanics/level/is_mechanic_enabled_for_level_qry.h"

namespace lexiburst {
namespace {

int MultiplierValue(const MechanicsContainer& mechanics) {
    const auto multiplier = mechanics.Get(MechanicType::Multiplier);
    return multiplier ? multiplier->value : 0;
}

// Cell and tile values add up before multiplying: 2 and 3 contribute 5, not 6.
int Contribution(const TileCellData& cell) {
    const std::int64_t sum = std::int64_t{MultiplierValue(cell.cellMechanics())} +
                             (cell.tileData ? MultiplierValue(cell.tileData->tileMechanics()) : 0);
    return sum > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(sum);
}

// A full-board clear over many multipliers overflows an int quickly.
int MultiplyOver(int product, const TileCellDataList& cells) {
    constexpr std::int64_t kMax = std::numeric_limits<int>::max();
    std::int64_t result = product;
    for (const auto& cell : cells) {
        if (!cell) continue;
        const int contribution = Contribution(*cell);
        // Values below 2 are skipped, so a cell without a multiplier cannot zero the product.
        // Dividing the limit first detects an overflow before it happens.
        if (contribution >= 2) result = result > kMax / contribution ? kMax : result * contribution;
    }
    return static_cast<int>(result);
}

bool MultipliersApply() {
    const auto config = GetConfigForMechanicQry::Execute(MechanicType::Multiplier);
    return config && config->enabled && IsMechanicEnabledForLevelQry::Execute(MechanicType::Multiplier);
}

}  // namespace

void CollateMultipliersFromPlayedWordCmd::Execute(const std::shared_ptr<PlayedWordDataModel>& word) {
    if (!word || word->wordPath.empty()) return;
    // Set before the mechanic is checked, so a disabled mechanic leaves the neutral 1.
    word->wordMultiplier = 1;
    word->multiplier = 1;
    if (!MultipliersApply()) return;
    word->wordMultiplier = MultiplyOver(1, word->wordPath);
    word->multiplier = MultiplyOver(word->wordMultiplier, word->extraClearedCells);
}

}  // namespace lexiburst
