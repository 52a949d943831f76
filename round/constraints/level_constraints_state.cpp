/*
 * Holds the typed constraints of the active level, rebuilt by ConfigureForLevel from its
 * configuration and read through Find, which gives nullptr for an absent id.
 */
#include "round/constraints/level_constraints_state.h"

#include "round/constraints/level_constraint_factory.h"
#include "round/level/level_state.h"

namespace lexiburst {

void LevelConstraintsState::ConfigureForLevel() {
    // Clearing comes before the early return, so a level without enabled constraints does not
    // inherit the previous level's.
    ClearConstraints();
    Enabled = false;
    const auto& level = LevelState::ActiveLevel();
    if (!level || !level->levelConstraints || !level->levelConstraints->enabled) return;
    Enabled = true;
    for (const auto& [id, json] : level->levelConstraints->constraints) {
        // Entries for which the factory gives nullptr are left out, so they never occupy a slot in
        // the map.
        if (auto record = LevelConstraintFactory::Create(id, json)) _constraints[record->ID()] = std::move(record);
    }
}

std::shared_ptr<LevelConstraintDataModel> LevelConstraintsState::Find(const std::string& id) {
    const auto found = _constraints.find(id);
    return found == _constraints.end() ? nullptr : found->second;
}

}  // namespace lexiburst
