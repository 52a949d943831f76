#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/analytics/pipeline/analytics_event.h"
#include "sdk/analytics/pipeline/analytics_handlers.h"
#include "sdk/analytics/pipeline/analytics_value.h"
#include "sdk/analytics/pipeline/event_counter.h"

namespace bfn {

// The one entry point of every analytics event. Handlers are added before
// Init; afterwards senders send. A send never fails towards its caller.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;

    // The process-wide event counter.
    virtual std::shared_ptr<IEventCounter> EventCounter() = 0;
    virtual void Init() = 0;
    virtual void SendEvent(const std::shared_ptr<AnalyticsEvent>& analyticsEvent) = 0;
    // Each throws AlreadyInitializedException after Init.
    virtual void AddDecorators(const HandlerList<IAnalyticsDecorator>& decorators,
                               const std::vector<std::string>& eventCategories) = 0;
    virtual void AddSinks(const HandlerList<IAnalyticsSink>& sinks, const std::vector<std::string>& eventCategories) = 0;
    virtual void AddPreprocessors(const HandlerList<IAnalyticsPreprocessor>& preprocessors,
                                  const std::vector<std::string>& eventCategories) = 0;
    virtual void AddPostprocessors(const HandlerList<IAnalyticsPostprocessor>& postprocessors,
                                   const std::vector<std::string>& eventCategories) = 0;

    // The event catalogue's typed sends. Each builds its event the same way
    // (the declared categories, then "Global"; the reserved keys
    // "argument_type", "argument_value", "screen_name" and "game_type" in
    // Data, every other parameter in Payload, in parameter order, content
    // data under "AnalyticsContentData") and hands it to SendEvent.

    // "Game_End" in "GameEnd", "GamePlayCore".
    void SendWordGame_GameEndEvent(const AnalyticsContentData& analyticsContentData, int chapter_set_id,
                                   int level_bank_id, const std::optional<std::string>& level_id, int level,
                                   const std::optional<std::string>& game_round_id, int game_round_ordinal,
                                   const std::optional<std::string>& game_result,
                                   const std::optional<std::string>& layout_hash, float game_length, int move_count,
                                   int longest_word, int move_limit, int stars_collected, int max_combo,
                                   const std::optional<std::string>& grid_size,
                                   const std::optional<std::string>& dda_adjustment,
                                   const std::optional<std::string>& argument_value);
    // "Screen_Interaction" in "Screen_Interaction", "Ui".
    void SendWordGame_ScreenInteractionEvent(const AnalyticsContentData& analyticsContentData,
                                             const std::optional<std::string>& screen_name,
                                             const std::optional<std::string>& argument_type,
                                             const std::optional<std::string>& argument_value);
};

}  // namespace bfn
