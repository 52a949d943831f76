/*
 * Turns the mechanic names in a level's data into a list of distinct types.
 */
#include "meta/progress/roadmap_level_mechanics.h"

#include <algorithm>

#include "foundation/enums/enum_utils.h"
#include "mechanics/model/mechanic_type_names.h"
#include "round/level/level_data_model.h"

namespace lexiburst {

std::vector<MechanicType> RoadmapLevelMechanics(const std::shared_ptr<LevelDataModel>& level) {
    std::vector<MechanicType> types;
    // A null level, or one without a mechanics block, gives an empty list.
    if (!level || !level->mechanicsEnabled) return types;
    for (const auto& entry : level->mechanicsEnabled->mechanicTypes) {
        const MechanicType type = EnumUtils::GetTypeFromString<MechanicType>(entry.mechanicType);
        // Keeps the first occurrence: entries A, B, A give A, B.
        if (std::find(types.begin(), types.end(), type) == types.end()) types.push_back(type);
    }
    return types;
}

}  // namespace lexiburst
