#include "meta/economy/economy_progression_state.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace lexiburst {

void EconomyProgressionState::ModifyItemAmount(const std::string& itemId, int change) {
    const std::int64_t amount = std::int64_t{GetItemAmount(itemId)} + change;
    const int held = static_cast<int>(std::clamp<std::int64_t>(amount, 0, std::numeric_limits<int>::max()));
    _amounts[itemId] = held;
    AmountModified.Raise(itemId, held);
}

}  // namespace lexiburst
