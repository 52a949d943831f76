#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "sdk/analytics/pipeline/analytics_value.h"

namespace lexiburst {

// What a round's "Game_Start" event says, gathered before it is sent.
struct WordGame_GameStartEvent {
    bfn::AnalyticsContentData analyticsContentData;
    std::int32_t chapter_set_id = 0;
    std::int32_t level_bank_id = 0;
    std::int32_t level_id = 0;
    std::int32_t level = 0;
    std::optional<std::string> game_round_id;
    std::int32_t game_round_ordinal = 0;
};

}  // namespace lexiburst
