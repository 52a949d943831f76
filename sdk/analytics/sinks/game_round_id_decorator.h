#pragma once

#include <memory>
#include <string>

#include "sdk/analytics/pipeline/analytics_handlers.h"
#include "sdk/analytics/pipeline/analytics_proxy.h"

namespace bfn {

// Gives every event of a game round the round's id under "game_round_id" in
// its Payload: "Game_Start" opens a round with a new id, "Game_End" still
// carries it and then closes the round. The id lives in the stored
// analytics data, so a round survives a restart.
class GameRoundIdDecorator final : public IAnalyticsDecorator {
public:
    static constexpr const char* GameStartEventName = "Game_Start";
    static constexpr const char* GameEndEventName = "Game_End";

    // Throws std::invalid_argument without a proxy.
    explicit GameRoundIdDecorator(std::shared_ptr<IAnalyticsProxy> proxy);

    void DecorateEvent(const std::shared_ptr<AnalyticsEvent>& analyticsEvent) override;

    // Empty outside a round, and when the proxy keeps no analytics data.
    std::string GameRoundId() const;
    // Stored through the proxy; nothing without analytics data.
    void SetGameRoundId(std::string gameRoundId);

private:
    std::shared_ptr<IAnalyticsProxy> _proxy;
};

}  // namespace bfn
