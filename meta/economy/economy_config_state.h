#pragma once

#include "foundation/config/enabled_config_json.h"

namespace lexiburst {

// The economy's settings in force, from the game config. They stay the JSON
// that came until the economy module owns a record for them.
struct EconomyConfigState : RawJsonConfigState<EconomyConfigState> {
    // The name the economy's readers use.
    static const engine::Json& economyConfig() { return Config(); }
};

}  // namespace lexiburst
