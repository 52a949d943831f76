/*
 * Shifts value and goal down by the largest claim before the widget gets them: value 12, goal 20
 * and claims 5 and 10 show 2/10.
 */
#include "meta/economy/chest_progress_from_last_claim.h"

#include <algorithm>
#include <string>

#include "meta/economy/chest_ctrl.h"

namespace lexiburst {

void ShowChestProgressFromLastClaim(ChestCtrl& chest, int value, int goal, const std::vector<int>& claimed,
                                    std::string_view unit) {
    const int last = *std::max_element(claimed.begin(), claimed.end());
    chest.SetProgress(value - last, goal - last, "\n" + std::string(unit));
}

}  // namespace lexiburst
