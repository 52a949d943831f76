/*
 * Turns the level's multiplier config and a played word into a hit count of at least 1.
 */
#include "board/tiles/mechanic_hit_multiplier.h"

#include "mechanics/config/get_config_for_mechanic_qry.h"
#include "mechanics/config/level_mechanic_config_data_models.h"
#include "mechanics/level/is_mechanic_enabled_for_level_qry.h"

namespace lexiburst {

std::shared_ptr<MultiplierConfigDataModel> MechanicHitMultiplier::ReadConfig() {
    if (!IsMechanicEnabledForLevelQry::Execute(MechanicType::Multiplier)) return nullptr;
    return GetConfigForMechanicQry::Execute<MultiplierConfigDataModel>(MechanicType::Multiplier);
}

int MechanicHitMultiplier::Factor(const MultiplierConfigDataModel* config, const PlayedWordDataModel* playedWord) {
    if (!config || !config->multipliesMechanics || !playedWord) return 1;
    // With a total multiplier of 6 and a word multiplier of 3, the flag picks 6 when set and 3
    // when not.
    const int factor = config->mechanicsUsesTotalMultiplier ? playedWord->multiplier : playedWord->wordMultiplier;
    return factor < 2 ? 1 : factor;
}

}  // namespace lexiburst
