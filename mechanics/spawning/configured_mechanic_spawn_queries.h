#pragma once

#include <memory>
#include <vector>

#include "board/generation/mechanic_spawn_queries.h"

namespace lexiburst {

// The generator's spawn answers from the mechanics record in force, the
// active level's enabled set and the spawn rules.
class ConfiguredMechanicSpawnQueries final : public IMechanicSpawnQueries {
public:
    std::vector<std::shared_ptr<BaseLevelMechanicConfigDataModel>> MechanicConfigs() const override;
    bool IsSpawnEnabledForLevel(MechanicType type) const override;
    int GetMechanicSpawnAmountAllowed(const BoardMechanicAmountsContainer& amounts, MechanicType type,
                                      const MechanicSpawningConfigDataModel& spawnConfig) const override;
    float CalculateMechanicSpawnProbability(MechanicType type, const MechanicSpawningConfigDataModel& spawnConfig,
                                            const BoardMechanicAmountsContainer& amounts) const override;
    int CalculateMechanicSpawnValue(MechanicType type) const override;
};

}  // namespace lexiburst
