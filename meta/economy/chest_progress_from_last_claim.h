#pragma once

#include <string_view>
#include <vector>

namespace lexiburst {

class ChestCtrl;

// After a claim a chest counts from the largest value claimed: the text is
// (value − last)/(goal − last), a line break and the unit word, unclamped,
// and the bar fills by the same ratio. The claimed list is not empty.
void ShowChestProgressFromLastClaim(ChestCtrl& chest, int value, int goal, const std::vector<int>& claimed,
                                    std::string_view unit);

}  // namespace lexiburst
