/*
 * Builds the event for a finished word game and passes it to SendEvent, with one value in the
 * event's data and the rest in its payload.
 */
#include "sdk/analytics/core/analytics_interface.h"

namespace bfn {
namespace {

// An absent text becomes a default-constructed Json, so its key is still written; an empty string
// stays a string.
engine::Json TextOrNull(const std::optional<std::string>& text) { return text ? engine::Json(*text) : engine::Json(); }

}  // namespace

void IAnalytics::SendWordGame_GameEndEvent(const engine::Json& analyticsContentData, int chapter_set_id,
                                           int level_bank_id, const std::string& level_id, int level,
                                           const std::optional<std::string>& game_round_id, int game_round_ordinal,
                                           const std::string& game_result, const std::string& layout_hash,
                                           float game_length, int move_count, int longest_word, int move_limit,
                                           int stars_collected, int max_combo, const std::string& grid_size,
                                           const std::optional<std::string>& dda_adjustment,
                                           const std::optional<std::string>& argument_value) {
    auto event = std::make_shared<AnalyticsEvent>();
    event->Name = "Game_End";
    // Categories are kept in routing order, so their sequence matters. "Global" is also the name
    // AttributionComposer gives when it adds its sink.
    event->Categories = {"GameEnd", "GamePlayCore", "Global"};
    event->Data["argument_value"] = TextOrNull(argument_value);
    auto& payload = event->Payload;
    // Kept whole under its own key, so its members cannot overwrite the fields below. Those keep
    // the order of these assignments, and moving a line reorders the payload.
    payload["AnalyticsContentData"] = analyticsContentData;
    payload["chapter_set_id"] = chapter_set_id;
    payload["level_bank_id"] = level_bank_id;
    payload["level_id"] = level_id;
    payload["level"] = level;
    payload["game_round_id"] = TextOrNull(game_round_id);
    payload["game_round_ordinal"] = game_round_ordinal;
    payload["game_result"] = game_result;
    payload["layout_hash"] = layout_hash;
    payload["game_length"] = game_length;
    payload["move_count"] = move_count;
    payload["longest_word"] = longest_word;
    payload["move_limit"] = move_limit;
    payload["stars_collected"] = stars_collected;
    payload["max_combo"] = max_combo;
    payload["grid_size"] = grid_size;
    payload["dda_adjustment"] = TextOrNull(dda_adjustment);
    // The event is shared from here on, so everything has to be filled in before this call.
    SendEvent(event);
}

}  // namespace bfn
