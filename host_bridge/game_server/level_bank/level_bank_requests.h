#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/json/json_fwd.h"
#include "host_bridge/game_server/level_bank/layout_data.h"

namespace lexiburst::level_bank {

// A request the service signs off by app and user. The client fills AppId
// and UserToken when it sends; it never sets AppToken or Signed.
struct GameServerRequest {
    std::optional<std::string> AppToken;
    std::optional<std::string> AppId;
    std::optional<std::string> UserToken;
    bool Signed = false;

    static const engine::JsonFieldTable<GameServerRequest>& JsonFields();
};

struct RequestMessage {
    bool Signed = false;

    static const engine::JsonFieldTable<RequestMessage>& JsonFields();
};

// A level layout to store in a bank, new or over an existing one.
struct SaveLevelRequest : GameServerRequest {
    std::int32_t bankId = 0;
    std::optional<std::string> name;
    std::optional<std::string> contentHash;
    std::optional<std::string> levelEditorVersion;
    bool validForUse = false;
    std::shared_ptr<LayoutData> data;
    std::int32_t numberOfLevels = 0;

    static const engine::JsonFieldTable<SaveLevelRequest>& JsonFields();
};

}  // namespace lexiburst::level_bank
