#pragma once

#include <optional>
#include <vector>

#include "foundation/persistence/progression_data_model.h"

namespace lexiburst {

// The chests claimed, "chests/chests-progression.json".
class ChestProgressionDataModel : public ProgressionDataModel {
public:
    // Repeating chests claimed, of each kind; they pick the next one's
    // rewards and goal.
    int repeatingLevelRewardIdx = 0;
    int repeatingStarsRewardIdx = 0;
    // One value per level chest claimed: the levels completed at the claim
    // (the goal, for a repeating chest).
    std::optional<std::vector<int>> levelChestsClaimed;
    // One value per star chest claimed: its goal. The name is the file's.
    std::optional<std::vector<int>> startChestsClaimed;

    void Initialise() override;

    static const engine::JsonFieldTable<ChestProgressionDataModel>& JsonFields();
};

}  // namespace lexiburst
