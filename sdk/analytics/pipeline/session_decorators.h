#pragma once

#include <memory>
#include <optional>
#include <string>

#include "sdk/analytics/pipeline/analytics_handlers.h"
#include "sdk/analytics/pipeline/session_service.h"

namespace bfn {

// Stamps every event with the running session's number, "session_number"
// in its Data.
class SessionNumberDecorator final : public IAnalyticsDecorator {
public:
    // Throws std::invalid_argument without a provider.
    explicit SessionNumberDecorator(std::shared_ptr<ISessionInfoProvider> sessionInfoProvider);

    void DecorateEvent(const std::shared_ptr<AnalyticsEvent>& analyticsEvent) override;

private:
    std::shared_ptr<ISessionInfoProvider> _sessionInfoProvider;
};

// Remembers the screen named by the latest "Screen_Shown" and gives it to
// the session events as their "screen_name", so a session's start or end
// says where the player was.
class LastShownScreenDecorator final : public IAnalyticsDecorator {
public:
    static constexpr const char* ScreenShownEventName = "Screen_Shown";
    static constexpr const char* SessionStateCategory = "SessionState";
    static constexpr const char* ScreenNameKey = "screen_name";
    static constexpr const char* InitialScreenName = "App_Start";

    void DecorateEvent(const std::shared_ptr<AnalyticsEvent>& analyticsEvent) override;

    // None after a "Screen_Shown" that named no screen.
    const std::optional<std::string>& LastShownScreenName() const { return _lastShownScreenName; }

private:
    std::optional<std::string> _lastShownScreenName = std::string(InitialScreenName);
};

}  // namespace bfn
