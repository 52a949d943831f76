#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/json/json_fwd.h"
#include "sdk/core/serialization/sdk_json_field.h"

namespace bfn {

// The game server's update record, kept inside the saved app information and
// handed back unchanged. Its rewards belong to the game server's module, so
// they are kept here as the JSON they came as.
class UpdateRequest {
public:
    const std::optional<std::string>& Type() const { return _type; }
    void SetType(std::optional<std::string> type) { _type = std::move(type); }
    const std::optional<std::vector<engine::Json>>& Rewards() const { return _rewards; }
    void SetRewards(std::optional<std::vector<engine::Json>> rewards) { _rewards = std::move(rewards); }

    static const engine::JsonFieldTable<UpdateRequest>& JsonFields();

private:
    std::optional<std::string> _type;
    std::optional<std::vector<engine::Json>> _rewards;
};

}  // namespace bfn
