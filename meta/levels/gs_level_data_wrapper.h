#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/json/json_fwd.h"
#include "round/level/level_data_model.h"

namespace lexiburst {

// One line of a level pack: the level record and what the level bank knows
// of it. Analytics read `BankId` and `Number` of the level being played.
struct GsLevelDataWrapper {
    std::shared_ptr<LevelDataModel> Data;  // a line without it is no level
    std::string ContentHash;
    int LevelLayoutId = 0;
    int BankId = 0;
    int Number = 0;
    std::vector<engine::Json> Rewards;  // kept as they came

    static const engine::JsonFieldTable<GsLevelDataWrapper>& JsonFields();
};

}  // namespace lexiburst
