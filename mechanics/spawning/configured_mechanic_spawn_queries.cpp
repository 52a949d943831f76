/*
 * Answers the board generator's spawn questions by forwarding each to the place that holds the
 * rule: the config state, the level's enabled set or the spawn query structs. The object has no
 * state of its own, so an answer depends on the arguments and on the global state at the time of
 * the call.
 */
#include "mechanics/spawning/configured_mechanic_spawn_queries.h"

#include "mechanics/config/mechanics_config_state.h"
#include "mechanics/level/level_mechanics_state.h"
#include "mechanics/spawning/mechanic_spawn_amount_queries.h"

namespace lexiburst {

std::vector<std::shared_ptr<BaseLevelMechanicConfigDataModel>> ConfiguredMechanicSpawnQueries::MechanicConfigs() const {
    // Checked first, so the config record is not dereferenced while mechanics are off; the caller
    // gets an empty list.
    if (!MechanicsConfigState::IsEnabled()) return {};
    return MechanicsConfigState::mechanicsConfig->mechanicConfigs;
}

bool ConfiguredMechanicSpawnQueries::IsSpawnEnabledForLevel(MechanicType type) const {
    const MechanicEnabledContainer* entry = LevelMechanicsState::MechanicsEnabled.GetMechanic(type);
    // A kind without an entry for the level does not spawn.
    return entry && entry->spawnEnabled;
}

int ConfiguredMechanicSpawnQueries::GetMechanicSpawnAmountAllowed(
    const BoardMechanicAmountsContainer& amounts, MechanicType type,
    const MechanicSpawningConfigDataModel& spawnConfig) const {
    return GetMechanicSpawnAmountAllowedQry::Execute(amounts, type, spawnConfig);
}

float ConfiguredMechanicSpawnQueries::CalculateMechanicSpawnProbability(
    MechanicType type, const MechanicSpawningConfigDataModel& spawnConfig,
    const BoardMechanicAmountsContainer& amounts) const {
    // The rule takes a pointer because it accepts a missing config; from here it is never null.
    return CalculateMechanicSpawnProbabilityQry::Execute(type, &spawnConfig, amounts);
}

int ConfiguredMechanicSpawnQueries::CalculateMechanicSpawnValue(MechanicType type) const {
    return CalculateMechanicSpawnValueQry::Execute(type);
}

std::shared_ptr<IMechanicSpawnQueries> MakeConfiguredMechanicSpawnQueries() {
    return std::make_shared<ConfiguredMechanicSpawnQueries>();
}

}  // namespace lexiburst
