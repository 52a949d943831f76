#pragma once

#include <memory>
#include <string>

#include "engine/json/json_fwd.h"
#include "engine/text/date_time.h"

namespace bfn {

// The player's session history, in "AppInfo/SessionInfoData.json": the
// current session's number and times, its breaks so far, and the totals of
// the sessions that have ended. A new record has no session yet: both times
// are the minimum date-time.
class SessionInfoData {
public:
    std::int32_t SessionId() const { return _sessionId; }
    void SetSessionId(std::int32_t sessionId) { _sessionId = sessionId; }
    const engine::DateTime& SessionStartTime() const { return _sessionStartTime; }
    void SetSessionStartTime(engine::DateTime time) { _sessionStartTime = time; }
    const engine::DateTime& SessionLastTime() const { return _sessionLastTime; }
    void SetSessionLastTime(engine::DateTime time) { _sessionLastTime = time; }
    float SessionTotalBreakDurationInSeconds() const { return _sessionTotalBreakDurationInSeconds; }
    void SetSessionTotalBreakDurationInSeconds(float seconds) { _sessionTotalBreakDurationInSeconds = seconds; }
    float LifetimeSessionDurationInSeconds() const { return _lifetimeSessionDurationInSeconds; }
    void SetLifetimeSessionDurationInSeconds(float seconds) { _lifetimeSessionDurationInSeconds = seconds; }
    float LifetimeSessionBreakDurationInSeconds() const { return _lifetimeSessionBreakDurationInSeconds; }
    void SetLifetimeSessionBreakDurationInSeconds(float seconds) { _lifetimeSessionBreakDurationInSeconds = seconds; }

    static const engine::JsonFieldTable<SessionInfoData>& JsonFields();

private:
    std::int32_t _sessionId = 0;
    engine::DateTime _sessionStartTime = engine::DateTime::MinValue();
    engine::DateTime _sessionLastTime = engine::DateTime::MinValue();
    float _sessionTotalBreakDurationInSeconds = 0;
    float _lifetimeSessionDurationInSeconds = 0;
    float _lifetimeSessionBreakDurationInSeconds = 0;
};

struct SessionConstants {
    // "AppInfo/SessionInfoData.json", under the persistent data folder.
    static std::string SessionInfoDataPath();
    // A new record on every call.
    static std::shared_ptr<SessionInfoData> DefaultSessionInfoData() { return std::make_shared<SessionInfoData>(); }
};

}  // namespace bfn
