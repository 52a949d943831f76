#pragma once

#include "foundation/config/enabled_config_json.h"

namespace lexiburst {

// The powerups' settings in force, from the game config. They stay the JSON
// that came until the powerups module owns a record for them.
struct PowerupsConfigState : RawJsonConfigState<PowerupsConfigState> {};

}  // namespace lexiburst
