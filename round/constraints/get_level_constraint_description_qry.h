#pragma once

#include <functional>
#include <string>

#include "engine/core/reset_registry.h"

namespace lexiburst {

// The text that explains the active level's constraints to the player.
struct GetLevelConstraintDescriptionQry {
    // The level's own description when it has one; else one line per
    // constraint, each followed by a line break when there are several.
    static std::string Execute();

    // A powerup's display name from its id: the name of its config record.
    // When it gives nothing (no such powerup, no name) the id itself is shown.
    static std::string ConfiguredPowerupDisplayName(const std::string& id);
    static inline std::function<std::string(const std::string&)> PowerupDisplayName = ConfiguredPowerupDisplayName;

private:
    static inline const bool _resetRegistered =
        engine::ResetRegistry::Register([] { PowerupDisplayName = ConfiguredPowerupDisplayName; });
};

}  // namespace lexiburst
