#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/reset_registry.h"
#include "mechanics/config/base_level_mechanic_config_data_model.h"
#include "mechanics/config/mechanic_spawning_config_data_model.h"
#include "mechanics/model/board_mechanic_amounts_container.h"
#include "mechanics/model/mechanic_type.h"

namespace lexiburst {

// What the generator asks the mechanics module before a new tile gets a
// mechanic.
class IMechanicSpawnQueries {
public:
    virtual ~IMechanicSpawnQueries() = default;
    // The mechanics configuration's per-kind configurations, in their order;
    // empty when the configuration is missing or disabled.
    virtual std::vector<std::shared_ptr<BaseLevelMechanicConfigDataModel>> MechanicConfigs() const = 0;
    // The level lets new tiles carry the kind.
    virtual bool IsSpawnEnabledForLevel(MechanicType type) const = 0;
    // How many more of the kind the board may take.
    virtual int GetMechanicSpawnAmountAllowed(const BoardMechanicAmountsContainer& amounts, MechanicType type,
                                              const MechanicSpawningConfigDataModel& spawnConfig) const = 0;
    // In [0, 1], or -1 for none.
    virtual float CalculateMechanicSpawnProbability(MechanicType type,
                                                    const MechanicSpawningConfigDataModel& spawnConfig,
                                                    const BoardMechanicAmountsContainer& amounts) const = 0;
    // The value a newly spawned mechanic of the kind starts with.
    virtual int CalculateMechanicSpawnValue(MechanicType type) const = 0;
};

// The mechanics module's answers, from its record, the level's enabled set
// and its spawn rules.
std::shared_ptr<IMechanicSpawnQueries> MakeConfiguredMechanicSpawnQueries();

struct MechanicSpawnQueries {
    // The mechanics module's answers unless another set was installed;
    // nullptr once none is.
    static IMechanicSpawnQueries* Current() { return _current.get(); }
    static void Set(std::shared_ptr<IMechanicSpawnQueries> queries) { _current = std::move(queries); }

private:
    static inline std::shared_ptr<IMechanicSpawnQueries> _current = MakeConfiguredMechanicSpawnQueries();
    static inline const bool _resetRegistered =
        engine::ResetRegistry::Register([] { _current = MakeConfiguredMechanicSpawnQueries(); });
};

}  // namespace lexiburst
