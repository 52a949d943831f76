#pragma once

#include <algorithm>
#include <vector>

#include "leaderboards_shop/leaderboards/leaderboards_config_data_model.h"

namespace lexiburst {

struct CalculateLeaderboardBotUniqueWordsQry {
    // attempts × the rate of the last row reached by `attempts` (rows taken
    // by `minAttempts`), the first row's rate when none is reached; 0 for
    // an empty table.
    static int CalculateUniqueWords(std::vector<UniqueWordsDataModel> table, int attempts) {
        if (table.empty()) return 0;
        std::stable_sort(table.begin(), table.end(),
                         [](const auto& a, const auto& b) { return a.minAttempts < b.minAttempts; });
        const UniqueWordsDataModel* chosen = &table.front();
        for (const auto& row : table)
            if (row.minAttempts <= attempts) chosen = &row;
        return attempts * chosen->amount;
    }
};

}  // namespace lexiburst
