#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/json/json_codec.h"
#include "sdk/analytics/core/analytics_event.h"

namespace bfn {

// The analytics pipeline as the game reaches it through the built host. It
// grows with each event the game sends; every send returns nothing and never
// fails towards the caller.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;

    // Routes one built event through the pipeline.
    virtual void SendEvent(const std::shared_ptr<AnalyticsEvent>& analyticsEvent) = 0;

    // "Screen_Interaction" with the data keys "screen_name", "argument_type"
    // and "argument_value"; contentData adds the game's own context (an empty
    // object for none).
    virtual void SendWordGame_ScreenInteractionEvent(const engine::Json& contentData, const std::string& screen_name,
                                                     const std::string& argument_type,
                                                     const std::string& argument_value) = 0;

    // "Game_End" in "GameEnd", "GamePlayCore", "Global": "argument_value" in
    // the data, every other value in the payload in this order, the content
    // under "AnalyticsContentData". An absent text is sent as null.
    virtual void SendWordGame_GameEndEvent(const engine::Json& analyticsContentData, int chapter_set_id,
                                           int level_bank_id, const std::string& level_id, int level,
                                           const std::optional<std::string>& game_round_id, int game_round_ordinal,
                                           const std::string& game_result, const std::string& layout_hash,
                                           float game_length, int move_count, int longest_word, int move_limit,
                                           int stars_collected, int max_combo, const std::string& grid_size,
                                           const std::optional<std::string>& dda_adjustment,
                                           const std::optional<std::string>& argument_value);
};

}  // namespace bfn
