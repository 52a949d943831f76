#pragma once

#include <vector>

#include "foundation/config/base_config_data_model.h"

namespace lexiburst {

// How long words in a row build a combo and what it pays.
struct ComboConfigDataModel : BaseConfigDataModel {
    // A word counts when its path has at least this many tiles.
    int minWordLengthForCombo = 5;
    // Counted words needed, while arming, before the combo is active.
    int comboBeforeActivation = 0;
    // Combo values at which milestone effects start, ascending.
    std::vector<int> milestones;
    std::vector<bool> milestonesComboOutlinesEnabled;
    std::vector<bool> milestonesComboTextEnabled;
    // Short words an active combo tolerates before it resets.
    int movesBeforeComboResets = 0;
    // Bonus factor per combo value; the last entry serves higher values.
    std::vector<int> scorePerComboLevel;
    // Cap of one word's combo bonus.
    int maxScoreFromCombo = 0;

    static const engine::JsonFieldTable<ComboConfigDataModel>& JsonFields();
};

}  // namespace lexiburst
