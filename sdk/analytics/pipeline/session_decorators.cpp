#include "sdk/analytics/pipeline/session_decorators.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "sdk/analytics/pipeline/analytics_event.h"

namespace bfn {

SessionNumberDecorator::SessionNumberDecorator(std::shared_ptr<ISessionInfoProvider> sessionInfoProvider)
    : _sessionInfoProvider(std::move(sessionInfoProvider)) {
    if (!_sessionInfoProvider) throw std::invalid_argument("SessionNumberDecorator needs a session-info provider");
}

void SessionNumberDecorator::DecorateEvent(const std::shared_ptr<AnalyticsEvent>& analyticsEvent) {
    if (!analyticsEvent) throw std::invalid_argument("An analytics event is null");
    analyticsEvent->Data.Set("session_number", _sessionInfoProvider->SessionId());
}

void LastShownScreenDecorator::DecorateEvent(const std::shared_ptr<AnalyticsEvent>& analyticsEvent) {
    if (!analyticsEvent) throw std::invalid_argument("An analytics event is null");
    AnalyticsEvent& event = *analyticsEvent;
    if (event.Name == ScreenShownEventName) {
        const AnalyticsValue* screenName = event.Data.Find(ScreenNameKey);
        const std::string* text = screenName ? screenName->As<std::string>() : nullptr;
        _lastShownScreenName = text ? std::optional<std::string>(*text) : std::nullopt;
    }
    const auto& categories = event.Categories;
    if (std::find(categories.begin(), categories.end(), SessionStateCategory) != categories.end())
        event.Data.Set(ScreenNameKey, AnalyticsValue(_lastShownScreenName));
}

}  // namespace bfn
