#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/json/json_fwd.h"
#include "host_bridge/game_server/level_bank/level_bank_responses.h"

namespace lexiburst::level_bank {

// The body of every refused level-bank call.
struct ErrorResponse {
    std::shared_ptr<ResponseMetaData> MetaData;

    // One line per complaining member: "\n<member> :" and each message as
    // ` "<message>"`; none when the answer names no errors.
    std::optional<std::string> GetMetaErrors() const;

    static const engine::JsonFieldTable<ErrorResponse>& JsonFields();
};

}  // namespace lexiburst::level_bank
