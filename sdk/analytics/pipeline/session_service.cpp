#include "sdk/analytics/pipeline/session_service.h"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace bfn {

namespace {

using TimeSpan = ISessionInfoProvider::TimeSpan;

double ToSeconds(TimeSpan span) {
    return static_cast<double>(span.count()) / static_cast<double>(engine::DateTime::TicksPerSecond);
}

TimeSpan FromSeconds(double seconds) {
    return TimeSpan(static_cast<std::int64_t>(std::llround(seconds * static_cast<double>(engine::DateTime::TicksPerSecond))));
}

}  // namespace

SessionService::SessionService(std::shared_ptr<IMutableDataSource<SessionInfoData>> sessionInfoDataSource,
                               IDateTimeProvider& dateTimeProvider, ILifecycleEvents& lifecycleEvents,
                               std::shared_ptr<IAnalytics> analytics)
    : _sessionInfoDataSource(std::move(sessionInfoDataSource)),
      _dateTimeProvider(dateTimeProvider),
      _lifecycleEvents(lifecycleEvents),
      _analytics(analytics) {
    if (!_sessionInfoDataSource) throw std::invalid_argument("SessionService needs a data source");
    if (!analytics) throw std::invalid_argument("SessionService needs an analytics pipeline");
    // A file that cannot be read counts as none: numbering starts again.
    _sessionInfoData = _sessionInfoDataSource->Load().Result;
    if (!_sessionInfoData) _sessionInfoData = SessionConstants::DefaultSessionInfoData();
}

SessionService::~SessionService() = default;

TimeSpan SessionService::SessionDuration() const {
    return _sessionInfoData->SessionLastTime() - _sessionInfoData->SessionStartTime();
}

TimeSpan SessionService::SessionTotalBreakDuration() const {
    return FromSeconds(_sessionInfoData->SessionTotalBreakDurationInSeconds());
}

TimeSpan SessionService::LifetimeSessionDuration() const {
    return FromSeconds(_sessionInfoData->LifetimeSessionDurationInSeconds()) + SessionDuration();
}

TimeSpan SessionService::LifetimeSessionBreakDuration() const {
    return FromSeconds(_sessionInfoData->LifetimeSessionBreakDurationInSeconds());
}

void SessionService::Initialize() {
    RefreshSession();
    _pauseSubscription = _lifecycleEvents.AddApplicationPauseHandler([this](bool paused) { OnApplicationPause(paused); });
    _updateSubscription = _lifecycleEvents.AddUpdateHandler([this](float deltaTime) { OnUpdate(deltaTime); });
}

void SessionService::RefreshSession() {
    const engine::DateTime now = _dateTimeProvider.UtcNow();
    const TimeSpan gap = now - _sessionInfoData->SessionLastTime();
    if (gap > std::chrono::seconds(SessionTimeoutInSeconds)) {
        StartNewSession();
        return;
    }
    // A clock set back gives a negative gap; it is still a break and is
    // counted as it stands.
    _sessionLastBreakDuration = gap;
    _sessionInfoData->SetSessionTotalBreakDurationInSeconds(
        static_cast<float>(_sessionInfoData->SessionTotalBreakDurationInSeconds() + ToSeconds(gap)));
    _sessionInfoData->SetSessionLastTime(now);
    Save();
    SessionResumed.Raise();
    if (const auto analytics = _analytics.lock())
        analytics->SendHostSessionResumeEvent(SessionState(), static_cast<float>(ToSeconds(_sessionLastBreakDuration)),
                                           std::to_string(_sessionInfoData->SessionId()));
}

void SessionService::StartNewSession() {
    SessionInfoData& data = *_sessionInfoData;
    if (data.SessionStartTime() != engine::DateTime::MinValue()) {
        const double durationInSeconds = ToSeconds(SessionDuration());
        const double totalBreakInSeconds = data.SessionTotalBreakDurationInSeconds();
        data.SetLifetimeSessionDurationInSeconds(
            static_cast<float>(data.LifetimeSessionDurationInSeconds() + durationInSeconds));
        data.SetLifetimeSessionBreakDurationInSeconds(
            static_cast<float>(data.LifetimeSessionBreakDurationInSeconds() + totalBreakInSeconds));
        Save();
        SessionEnded.Raise();
        const std::int32_t oldId = data.SessionId();
        if (const auto analytics = _analytics.lock())
            analytics->SendHostSessionEndEvent(oldId, static_cast<float>(durationInSeconds * 1000.0),
                                            static_cast<float>(durationInSeconds - totalBreakInSeconds),
                                            data.SessionLastTime().ToRoundTripString(), std::to_string(oldId));
    }
    const engine::DateTime now = _dateTimeProvider.UtcNow();
    data.SetSessionId(data.SessionId() + 1);
    data.SetSessionStartTime(now);
    data.SetSessionLastTime(now);
    _sessionLastBreakDuration = TimeSpan(0);
    data.SetSessionTotalBreakDurationInSeconds(0);
    Save();
    SessionStarted.Raise();
    if (const auto analytics = _analytics.lock())
        analytics->SendHostSessionStartEvent(SessionState(), data.SessionId(), std::to_string(data.SessionId()));
    Save();
}

void SessionService::OnApplicationPause(bool paused) {
    if (paused) {
        _appWasPaused = true;
        return;
    }
    // Coming back without having gone away (no pause notice) is no break.
    if (!_appWasPaused) return;
    _isFreshStart = false;
    RefreshSession();
    _appWasPaused = false;
}

void SessionService::OnUpdate(float deltaTime) {
    _sessionSaveTimer -= deltaTime;
    if (_sessionSaveTimer > 0) return;
    _sessionSaveTimer = SessionSaveTimerInSeconds;
    _sessionInfoData->SetSessionLastTime(_dateTimeProvider.UtcNow());
    Save();
}

void SessionService::Save() {
    // A failed save is the data source's to report; the record in memory
    // stays right and the next save writes it whole.
    _sessionInfoDataSource->Save(_sessionInfoData);
}

}  // namespace bfn
