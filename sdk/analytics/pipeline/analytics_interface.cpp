#include "sdk/analytics/pipeline/analytics_interface.h"

namespace bfn {

namespace {

std::shared_ptr<AnalyticsEvent> NewEvent(std::string name, std::vector<std::string> categories) {
    auto event = std::make_shared<AnalyticsEvent>();
    event->Name = std::move(name);
    event->Categories = std::move(categories);
    return event;
}

}  // namespace

void IAnalytics::SendWordGame_GameEndEvent(const AnalyticsContentData& analyticsContentData, int chapter_set_id,
                                           int level_bank_id, const std::optional<std::string>& level_id, int level,
                                           const std::optional<std::string>& game_round_id, int game_round_ordinal,
                                           const std::optional<std::string>& game_result,
                                           const std::optional<std::string>& layout_hash, float game_length,
                                           int move_count, int longest_word, int move_limit, int stars_collected,
                                           int max_combo, const std::optional<std::string>& grid_size,
                                           const std::optional<std::string>& dda_adjustment,
                                           const std::optional<std::string>& argument_value) {
    auto event = NewEvent("Game_End", {"GameEnd", "GamePlayCore", "Global"});
    event->Data.Set("argument_value", argument_value);
    auto& payload = event->Payload;
    payload.Set(AnalyticsContentData::Key, analyticsContentData);
    payload.Set("chapter_set_id", chapter_set_id);
    payload.Set("level_bank_id", level_bank_id);
    payload.Set("level_id", level_id);
    payload.Set("level", level);
    payload.Set("game_round_id", game_round_id);
    payload.Set("game_round_ordinal", game_round_ordinal);
    payload.Set("game_result", game_result);
    payload.Set("layout_hash", layout_hash);
    payload.Set("game_length", game_length);
    payload.Set("move_count", move_count);
    payload.Set("longest_word", longest_word);
    payload.Set("move_limit", move_limit);
    payload.Set("stars_collected", stars_collected);
    payload.Set("max_combo", max_combo);
    payload.Set("grid_size", grid_size);
    payload.Set("dda_adjustment", dda_adjustment);
    SendEvent(event);
}

void IAnalytics::SendWordGame_ScreenInteractionEvent(const AnalyticsContentData& analyticsContentData,
                                                     const std::optional<std::string>& screen_name,
                                                     const std::optional<std::string>& argument_type,
                                                     const std::optional<std::string>& argument_value) {
    auto event = NewEvent("Screen_Interaction", {"Screen_Interaction", "Ui", "Global"});
    event->Data.Set("screen_name", screen_name);
    event->Data.Set("argument_type", argument_type);
    event->Data.Set("argument_value", argument_value);
    event->Payload.Set(AnalyticsContentData::Key, analyticsContentData);
    SendEvent(event);
}

}  // namespace bfn
