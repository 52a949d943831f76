#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/text/date_time.h"

namespace lexiburst {

// Unix-time conversions, calendar tests in the local time zone and the short
// countdown texts of timers. "Today" is the local date at midnight.
struct TimeUtils {
    static constexpr std::string_view DefaultDateFormat = "d MMMM yyyy";
    static constexpr int SecondsPerMinute = 60;
    static constexpr int MinutesPerHour = 60;
    static constexpr int HoursPerDay = 24;
    static constexpr int DaysPerWeek = 7;
    static constexpr int DaysPerYear = 365;
    static constexpr int SecondsPerHour = 3600;
    static constexpr int SecondsPerDay = 86400;

    static std::int64_t NowUnixTimestampSeconds();
    static std::int64_t UtcNowUnixTimestampSeconds();
    // A UTC time is read as UTC, a local or unspecified one as local time.
    static std::int64_t DateTimeToUnixSeconds(const engine::DateTime& time);
    // UTC for a UTC kind, otherwise local. Throws std::out_of_range for an
    // instant outside the years 1 to 9999.
    static engine::DateTime UnixSecondsToDateTime(std::int64_t unixSeconds, engine::DateTimeKind kind);

    // The epoch plus `epochTime` seconds, written without any zone shift.
    // Throws std::out_of_range outside the years 1 to 9999.
    static std::string EpochToDateString(std::int64_t epochTime,
                                         std::string_view dateFormat = DefaultDateFormat);
    // Whole seconds (toward zero) from the epoch to the date read exactly by
    // the format. Throws std::invalid_argument when the text does not match.
    static std::int64_t DateStringToEpoch(std::string_view dateString,
                                          std::string_view dateFormat = DefaultDateFormat);

    static bool IsToday(std::int64_t unixTimeSeconds);
    static bool IsToday(const engine::DateTime& timeStamp);
    static bool IsSameDay(const engine::DateTime& dayTimeStamp, const engine::DateTime& checkedTimeStamp);
    // Weeks run from Sunday 00:00:00 to Saturday 23:59:59, both included.
    static bool IsThisWeek(std::int64_t unixTimeSeconds);
    static bool IsThisWeek(const engine::DateTime& timeStamp);
    static bool IsSameWeek(const engine::DateTime& weekTimeStamp, const engine::DateTime& checkedTimeStamp);
    static bool IsThisMonth(std::int64_t unixTimeSeconds);
    static bool IsThisMonth(const engine::DateTime& timeStamp);
    static bool IsSameMonth(const engine::DateTime& dayTimeStamp, const engine::DateTime& checkedTimeStamp);
    static bool IsThisYear(std::int64_t unixTimeSeconds);
    static bool IsThisYear(const engine::DateTime& timeStamp);

    // "05:07" for 307.
    static std::string FormatSecondsToMinutes(int secondsRemaining);
    // Two units at most: "1d 1h", "1d 2m", "1h 1m", "1h 0s", "1m 15s", "1m", "45s".
    static std::string FormatSeconds(int totalSeconds);
};

}  // namespace lexiburst
