#pragma once

namespace lexiburst {

// Why powerups were added to the stock.
enum class PowerupRewardSource { None = 0, Unknown = 1, Unlock = 2, Ad = 3, Currency = 4 };

}  // namespace lexiburst
