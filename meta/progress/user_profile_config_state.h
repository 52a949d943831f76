#pragma once

#include "foundation/config/enabled_config_json.h"

namespace lexiburst {

// The player profile's settings in force, from the meta config. They stay
// the JSON that came until the profile module owns a record for them.
struct UserProfileConfigState : RawJsonConfigState<UserProfileConfigState> {};

}  // namespace lexiburst
