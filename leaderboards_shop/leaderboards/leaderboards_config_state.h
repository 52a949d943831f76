#pragma once

#include "foundation/config/enabled_config_json.h"

namespace lexiburst {

// The leaderboards' settings in force, from the meta config. They stay the JSON
// that came until the leaderboards module owns a record for them.
struct LeaderboardsConfigState : RawJsonConfigState<LeaderboardsConfigState> {};

}  // namespace lexiburst
