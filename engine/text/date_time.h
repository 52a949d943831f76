#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <ratio>
#include <string>
#include <string_view>

namespace engine {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

// A calendar date and time of day counted in 100 ns ticks from 0001-01-01
// 00:00:00 (proleptic Gregorian), with a kind telling whether it is UTC, the
// machine's local time or neither. Comparison and subtraction look at the
// ticks only, never at the kind.
class DateTime {
public:
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerDay = 864'000'000'000;
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01

    // The minimum value, 0001-01-01 00:00:00, kind Unspecified.
    constexpr DateTime() = default;
    // Throws std::out_of_range outside [0, MaxTicks].
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    // Throws std::out_of_range for a date or time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             int millisecond = 0, DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return DateTime(MaxTicks); }
    static DateTime UnixEpoch() { return DateTime(UnixEpochTicks, DateTimeKind::Utc); }
    // From the UTC clock: the system clock, unless a test has pinned one.
    static DateTime UtcNow();
    static DateTime Now();    // local
    static DateTime Today();  // local, at midnight
    // The instant given in whole seconds since the Unix epoch, as UTC, or
    // converted to local time for any other kind.
    static DateTime FromUnixSeconds(std::int64_t seconds, DateTimeKind kind = DateTimeKind::Utc);

    std::int64_t TicksValue() const { return _ticks; }
    DateTimeKind Kind() const { return _kind; }
    DateTime WithKind(DateTimeKind kind) const { return DateTime(_ticks, kind); }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    int DayOfWeek() const;  // 0 is Sunday
    int DayOfYear() const;  // 1 for 1 January
    DateTime Date() const;  // midnight of the same day, same kind
    Ticks TimeOfDay() const { return Ticks(_ticks % TicksPerDay); }

    // Results outside the range throw std::out_of_range.
    DateTime operator+(Ticks span) const;
    DateTime operator-(Ticks span) const { return *this + (-span); }
    Ticks operator-(const DateTime& other) const { return Ticks(_ticks - other._ticks); }
    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(double days) const;

    // A value of unspecified kind is read as UTC by ToLocalTime and as local
    // time by ToUniversalTime, so either call shifts it. The results are
    // clamped to the range rather than failing near its ends.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;
    // Whole seconds since the Unix epoch, rounded towards zero, of the UTC
    // instant (a local or unspecified value is converted first).
    std::int64_t ToUnixSeconds() const;

    // "yyyy-MM-ddTHH:mm:ss", then up to seven fractional digits with trailing
    // zeros dropped (none for a whole second), then "Z" for UTC, the local
    // offset ("+02:00") for local values and nothing for unspecified ones.
    std::string ToIso8601() const;
    // The round-trip form: as ToIso8601, but always a point and all seven
    // fractional digits ("2024-03-05T10:15:30.1230000Z"), as records that
    // are compared as text expect.
    std::string ToRoundTripString() const;
    // Reads that form back (a date alone, "yyyy-MM-dd", is midnight). "Z"
    // gives a UTC value, an offset gives the instant as local time, no zone
    // gives an unspecified value. Digits past the seventh are truncated.
    static std::optional<DateTime> ParseIso8601(std::string_view text);

    // Where UtcNow (and so Now and Today) reads the time: the function's
    // result, taken as UTC whatever its kind. Tests pin "now" with it; an
    // empty function restores the system clock, as does a program reset.
    // Safe from any thread.
    using UtcClock = std::function<DateTime()>;
    static void SetUtcClock(UtcClock clock);

    // Where local time is reckoned: the process's zone (TZ) unless a fixed
    // offset east of UTC is set, which then holds all year round. Tests pin
    // the local zone with it without touching the process environment; none
    // restores the process's zone, as does a program reset. Safe from any
    // thread.
    static void SetLocalZone(std::optional<std::chrono::seconds> fixedOffsetFromUtc);

    friend bool operator==(const DateTime& a, const DateTime& b) { return a._ticks == b._ticks; }
    friend std::strong_ordering operator<=>(const DateTime& a, const DateTime& b) { return a._ticks <=> b._ticks; }

private:
    std::int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

}  // namespace engine
