#pragma once

#include <memory>

#include "foundation/config/meta_config_data_model.h"

namespace lexiburst {

// Makes a meta config current, then hands the leaderboards and the player
// profile their sections, in that order.
struct SetMetaConfigCmd {
    static void Execute(std::shared_ptr<MetaConfigDataModel> config);
};

}  // namespace lexiburst
