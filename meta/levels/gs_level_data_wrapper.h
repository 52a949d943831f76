#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/json/json.h"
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

    static const engine::JsonFieldTable<GsLevelDataWrapper>& JsonFields() {
        using M = GsLevelDataWrapper;
        using engine::JsonField;
        static const auto table = engine::MakeJsonFields<M>(
            JsonField("data", &M::Data), JsonField("content_hash", &M::ContentHash),
            JsonField("level_layout_id", &M::LevelLayoutId), JsonField("bank_id", &M::BankId),
            JsonField("number", &M::Number), JsonField("rewards", &M::Rewards));
        return table;
    }
};

}  // namespace lexiburst
