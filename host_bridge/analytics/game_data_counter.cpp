/*
 * Looks a count up with find, so reading a type without an entry gives 0 and adds nothing to the
 * map.
 */
#include "host_bridge/analytics/game_data_counter.h"

namespace lexiburst {

std::int32_t GameDataCounter::Get(GameDataCounterType type) const {
    const auto it = data.find(type);
    return it == data.end() ? 0 : it->second;
}

}  // namespace lexiburst
