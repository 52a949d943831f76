/*
 * Holds a session's number, start time and three durations, fixed at construction and handed back
 * unchanged. Nothing is computed or checked here, so consistent figures are up to whoever builds
 * it.
 */
#pragma once

#include <cstdint>

#include "sdk/analytics/pipeline/analytics_proxy.h"

namespace bfn {

// A snapshot of the session's figures.
class HostSessionInfo final : public ISessionInfo {
public:
    // The three TimeSpan arguments share a type, so swapping two still compiles: the order is
    // session length, last break, total of breaks.
    HostSessionInfo(std::int32_t sessionNumber, engine::DateTime sessionStartTime, TimeSpan sessionLength,
                    TimeSpan sessionLastBreakLength, TimeSpan sessionTotalBreakLength)
        : _sessionNumber(sessionNumber),
          _sessionStartTime(sessionStartTime),
          _sessionLength(sessionLength),
          _sessionLastBreakLength(sessionLastBreakLength),
          _sessionTotalBreakLength(sessionTotalBreakLength) {}

    std::int32_t SessionNumber() const override { return _sessionNumber; }
    engine::DateTime SessionStartTime() const override { return _sessionStartTime; }
    TimeSpan SessionLength() const override { return _sessionLength; }
    TimeSpan SessionLastBreakLength() const override { return _sessionLastBreakLength; }
    TimeSpan SessionTotalBreakLength() const override { return _sessionTotalBreakLength; }

private:
    std::int32_t _sessionNumber;
    engine::DateTime _sessionStartTime;
    TimeSpan _sessionLength;
    TimeSpan _sessionLastBreakLength;
    TimeSpan _sessionTotalBreakLength;
};

}  // namespace bfn
