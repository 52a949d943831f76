#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/reset_registry.h"
#include "mechanics/config/level_mechanic_config_data_model.h"
#include "mechanics/config/mechanic_spawning_config_data_model.h"
#include "mechanics/model/board_mechanic_amounts_container.h"
#include "mechanics/model/mechanic_type.h"

namespace lexiburst {

// What the generator asks the mechanics module before a new tile gets a
// mechanic. The mechanics module installs its answers; without them no
// mechanic spawns.
class IMechanicSpawnQueries {
public:
    virtual ~IMechanicSpawnQueries() = default;
    // The mechanics configuration's per-kind configurations, in their order;
    // empty when the configuration is missing or disabled.
    virtual std::vector<std::shared_ptr<LevelMechanicConfigDataModel>> MechanicConfigs() const = 0;
    // The level lets new tiles carry the kind.
    virtual bool IsSpawnEnabledForLevel(MechanicType type) const = 0;
    // How many more of the kind the board may take.
    virtual int GetMechanicSpawnAmountAllowed(const BoardMechanicAmountsContainer& amounts, MechanicType type,
                                              const MechanicSpawningConfigDataModel& spawnConfig) const = 0;
    // In [0, 1].
    virtual float CalculateMechanicSpawnProbability(MechanicType type,
                                                    const MechanicSpawningConfigDataModel& spawnConfig,
                                                    const BoardMechanicAmountsContainer& amounts) const = 0;
    // The value a newly spawned mechanic of the kind starts with.
    virtual int CalculateMechanicSpawnValue(MechanicType type) const = 0;
};

struct MechanicSpawnQueries {
    // nullptr while none is installed.
    static IMechanicSpawnQueries* Current() { return _current.get(); }
    static void Set(std::shared_ptr<IMechanicSpawnQueries> queries) { _current = std::move(queries); }

private:
    static inline std::shared_ptr<IMechanicSpawnQueries> _current;
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] { _current.reset(); });
};

}  // namespace lexiburst
