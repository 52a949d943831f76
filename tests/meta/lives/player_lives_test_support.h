#pragma once

#include <memory>

#include "engine/json/json_fwd.h"
#include "meta/lives/player_lives_config_data_model.h"

namespace lexiburst::test {

// The lives record a game settings text would carry as this member; none
// for null.
std::shared_ptr<PlayerLivesConfigDataModel> PlayerLivesRecord(const engine::Json& member);

}  // namespace lexiburst::test
