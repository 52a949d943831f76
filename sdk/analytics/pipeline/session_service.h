#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/text/date_time.h"
#include "sdk/analytics/pipeline/analytics_interface.h"
#include "sdk/analytics/pipeline/session_info_data.h"
#include "sdk/core/data/data_source.h"
#include "sdk/core/date_time/date_time_provider.h"
#include "sdk/core/lifecycle/lifecycle_events.h"

namespace bfn {

// What other modules may know of the player's sessions.
class ISessionInfoProvider {
public:
    using SessionEventHandler = std::function<void()>;
    using TimeSpan = engine::DateTime::Ticks;

    virtual ~ISessionInfoProvider() = default;

    // SessionStarted: a new session has begun (its start event follows).
    virtual engine::NewSubscription AddSessionStartedHandler(SessionEventHandler handler) = 0;
    virtual void RemoveSessionStartedHandler(engine::EventToken token) = 0;
    // SessionEnded: the previous session has been closed, as the next begins.
    virtual engine::NewSubscription AddSessionEndedHandler(SessionEventHandler handler) = 0;
    virtual void RemoveSessionEndedHandler(engine::EventToken token) = 0;
    // SessionResumed: a break was short enough to stay in the session.
    virtual engine::NewSubscription AddSessionResumedHandler(SessionEventHandler handler) = 0;
    virtual void RemoveSessionResumedHandler(engine::EventToken token) = 0;

    // 0 before the first session, then 1, 2, ...
    virtual std::int32_t SessionId() const = 0;
    virtual engine::DateTime SessionStartTime() const = 0;
    // From the start to the last time the app was seen running, breaks included.
    virtual TimeSpan SessionDuration() const = 0;
    virtual TimeSpan SessionLastBreakDuration() const = 0;
    virtual TimeSpan SessionTotalBreakDuration() const = 0;
    // The ended sessions' durations plus the running one's.
    virtual TimeSpan LifetimeSessionDuration() const = 0;
    virtual TimeSpan LifetimeSessionBreakDuration() const = 0;
};

class ISessionService : public ISessionInfoProvider {
public:
    // An absence longer than this ends the session.
    static constexpr int SessionTimeoutInSeconds = 300;

    // Decides between a new session and a resumed one, then follows the
    // app's pauses and frames.
    virtual void Initialize() = 0;
    // Closes the running session, if any, and starts the next.
    virtual void StartNewSession() = 0;
};

// Numbers the sessions and keeps their times in a small file rewritten about
// once a second while the app runs. Main thread only.
class SessionService final : public ISessionService {
public:
    static constexpr float SessionSaveTimerInSeconds = 1;
    static constexpr const char* FreshState = "fresh";
    static constexpr const char* BackgroundState = "background";

    // Loads the record at once; a missing or unreadable file gives the
    // default record (no session yet). Throws std::invalid_argument without
    // a data source or a pipeline.
    SessionService(std::shared_ptr<IMutableDataSource<SessionInfoData>> sessionInfoDataSource,
                   IDateTimeProvider& dateTimeProvider, ILifecycleEvents& lifecycleEvents,
                   std::shared_ptr<IAnalytics> analytics);
    ~SessionService() override;

    SessionService(const SessionService&) = delete;
    SessionService& operator=(const SessionService&) = delete;

    engine::NewSubscription AddSessionStartedHandler(SessionEventHandler handler) override {
        return SessionStarted.Add(std::move(handler));
    }
    void RemoveSessionStartedHandler(engine::EventToken token) override { SessionStarted.Remove(token); }
    engine::NewSubscription AddSessionEndedHandler(SessionEventHandler handler) override {
        return SessionEnded.Add(std::move(handler));
    }
    void RemoveSessionEndedHandler(engine::EventToken token) override { SessionEnded.Remove(token); }
    engine::NewSubscription AddSessionResumedHandler(SessionEventHandler handler) override {
        return SessionResumed.Add(std::move(handler));
    }
    void RemoveSessionResumedHandler(engine::EventToken token) override { SessionResumed.Remove(token); }

    std::int32_t SessionId() const override { return _sessionInfoData->SessionId(); }
    engine::DateTime SessionStartTime() const override { return _sessionInfoData->SessionStartTime(); }
    TimeSpan SessionDuration() const override;
    TimeSpan SessionLastBreakDuration() const override { return _sessionLastBreakDuration; }
    TimeSpan SessionTotalBreakDuration() const override;
    TimeSpan LifetimeSessionDuration() const override;
    TimeSpan LifetimeSessionBreakDuration() const override;

    void Initialize() override;
    void StartNewSession() override;

    // True until the app first comes back from the background in this run.
    bool IsFreshStart() const { return _isFreshStart; }
    // "fresh" while IsFreshStart, "background" afterwards.
    std::string SessionState() const { return _isFreshStart ? FreshState : BackgroundState; }

private:
    void RefreshSession();
    void OnApplicationPause(bool paused);
    void OnUpdate(float deltaTime);
    void Save();

    std::shared_ptr<IMutableDataSource<SessionInfoData>> _sessionInfoDataSource;
    IDateTimeProvider& _dateTimeProvider;
    ILifecycleEvents& _lifecycleEvents;
    // Held weakly: the pipeline keeps this service through the session
    // number decorator, so a strong hold would keep both alive for ever.
    // Whoever built the pipeline keeps it.
    std::weak_ptr<IAnalytics> _analytics;
    std::shared_ptr<SessionInfoData> _sessionInfoData;
    bool _appWasPaused = false;
    float _sessionSaveTimer = SessionSaveTimerInSeconds;
    TimeSpan _sessionLastBreakDuration{0};
    bool _isFreshStart = true;
    engine::Event<> SessionStarted;
    engine::Event<> SessionEnded;
    engine::Event<> SessionResumed;
    engine::Subscription _pauseSubscription;
    engine::Subscription _updateSubscription;
};

}  // namespace bfn
