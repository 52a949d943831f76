#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/json/json_fwd.h"
#include "sdk/core/app_info/reward.h"
#include "sdk/core/serialization/sdk_json_field.h"

namespace bfn {

// The game server's update record, kept inside the saved app information and
// handed back unchanged, rewards included.
class UpdateRequest {
public:
    const std::optional<std::string>& Type() const { return _type; }
    void SetType(std::optional<std::string> type) { _type = std::move(type); }
    const std::optional<std::vector<Reward>>& Rewards() const { return _rewards; }
    void SetRewards(std::optional<std::vector<Reward>> rewards) { _rewards = std::move(rewards); }

    static const engine::JsonFieldTable<UpdateRequest>& JsonFields();

private:
    std::optional<std::string> _type;
    std::optional<std::vector<Reward>> _rewards;
};

}  // namespace bfn
