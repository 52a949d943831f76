/*
 * Writes straight into the static state that holds the mechanics settings and the active level's
 * kinds, so a test can set both without reading any file.
 */
#include "tests/mechanics/mechanics_test_helpers.h"

#include <utility>

namespace lexiburst::test {

std::shared_ptr<MechanicsConfigDataModel> UseMechanicConfigs(
    std::vector<std::shared_ptr<BaseLevelMechanicConfigDataModel>> configs) {
    auto record = std::make_shared<MechanicsConfigDataModel>();
    record->enabled = true;
    record->mechanicConfigs = std::move(configs);
    MechanicsConfigState::mechanicsConfig = record;
    return record;
}

void EnableMechanicsForLevel(const std::vector<MechanicType>& types) {
    MechanicsEnabledDataModel enabled;
    // An entry holds the kind as text, hence the name lookup.
    for (const MechanicType type : types) enabled.mechanicTypes.push_back({MechanicTypeName(type), true});
    LevelMechanicsState::MechanicsEnabled = enabled;
}

}  // namespace lexiburst::test
