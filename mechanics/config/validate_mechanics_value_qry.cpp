/*
 * Looks up the kind's settings and fits the requested value into the range they allow.
 */
#include "mechanics/config/validate_mechanics_value_qry.h"

#include <algorithm>

#include "engine/core/log.h"
#include "mechanics/config/get_config_for_mechanic_qry.h"
#include "mechanics/model/mechanic_type_names.h"

namespace lexiburst {

int ValidateMechanicsValueQry::Execute(MechanicType type, int value) {
    const auto config = GetConfigForMechanicQry::Execute(type);
    if (!config) {
        engine::Log::Error("Mechanic config for type " + MechanicTypeName(type) +
                           " does not exist. defaulting to value of 0.");
        return 0;
    }
    // The inner max keeps the upper bound from dropping below 0, which std::clamp requires: with a
    // maximum of 3, 7 becomes 3; with -1, it becomes 0.
    return std::clamp(value, 0, std::max(0, config->MaxValue()));
}

}  // namespace lexiburst
