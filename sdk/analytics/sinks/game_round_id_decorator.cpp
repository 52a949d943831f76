/*
 * Stamps events with the id of the current round, which is kept in the proxy's analytics data and
 * not in the decorator. A start event replaces the id before the stamp and an end event clears it
 * after, so both carry the id of their own round.
 */
#include "sdk/analytics/sinks/game_round_id_decorator.h"

#include <stdexcept>

#include "engine/text/guid.h"
#include "sdk/analytics/pipeline/analytics_event.h"

namespace bfn {

GameRoundIdDecorator::GameRoundIdDecorator(std::shared_ptr<IAnalyticsProxy> proxy) : _proxy(std::move(proxy)) {
    if (!_proxy) throw std::invalid_argument("GameRoundIdDecorator needs a proxy");
}

std::string GameRoundIdDecorator::GameRoundId() const {
    const auto data = _proxy->GetAnalyticsData();
    return data ? data->GameRoundId() : std::string();
}

void GameRoundIdDecorator::SetGameRoundId(std::string gameRoundId) {
    const auto data = _proxy->GetAnalyticsData();
    if (!data) return;
    data->SetGameRoundId(std::move(gameRoundId));
    // The record was changed in place; handing it back gives the proxy its chance to store the
    // change.
    _proxy->SetAnalyticsData(data);
}

void GameRoundIdDecorator::DecorateEvent(const std::shared_ptr<AnalyticsEvent>& analyticsEvent) {
    if (!analyticsEvent) throw std::invalid_argument("An analytics event is null");
    AnalyticsEvent& event = *analyticsEvent;
    // A second start without an end between them overwrites the id.
    if (event.Name == GameStartEventName) SetGameRoundId(engine::NewGuidText());
    // The round's id wins over one the sender gave: every event of a round
    // must name the same round.
    if (const std::string id = GameRoundId(); !id.empty()) event.Payload.Set("game_round_id", id);
    if (event.Name == GameEndEventName) SetGameRoundId(std::string());
}

}  // namespace bfn
