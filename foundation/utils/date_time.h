#pragma once

#include <compare>
#include <cstdint>
#include <functional>

namespace lexiburst {

enum class DateTimeKind { Unspecified, Utc, Local };

// A calendar reading with microsecond precision and a kind that says how to
// read it. `ticks` counts microseconds from 1970-01-01 00:00 of the reading's
// own calendar: a local time stores the local wall-clock reading. Equality and
// order compare the readings and ignore the kind.
struct DateTime {
    static constexpr std::int64_t TicksPerSecond = 1'000'000;
    static constexpr std::int64_t TicksPerDay = 86'400 * TicksPerSecond;

    std::int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;

    // Throws std::invalid_argument for a field out of its range.
    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              int microsecond = 0, DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime UtcNow();
    static DateTime Now();    // local
    static DateTime Today();  // local, at midnight

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Microsecond() const;
    int DayOfWeek() const;  // Sunday = 0
    DateTime Date() const;  // midnight of the same day, same kind

    DateTime AddTicks(std::int64_t value) const { return {ticks + value, kind}; }
    DateTime AddSeconds(std::int64_t seconds) const { return AddTicks(seconds * TicksPerSecond); }
    DateTime AddDays(std::int64_t days) const { return AddTicks(days * TicksPerDay); }

    // Unspecified counts as UTC for ToLocalTime and as local for
    // ToUniversalTime, so a reading of unknown kind is never shifted twice.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;

    friend bool operator==(const DateTime& a, const DateTime& b) { return a.ticks == b.ticks; }
    friend std::strong_ordering operator<=>(const DateTime& a, const DateTime& b) {
        return a.ticks <=> b.ticks;
    }

    // Where "now" comes from: microseconds since the Unix epoch, UTC. Tests
    // pin it; an empty function restores the system clock.
    static void SetUtcClock(std::function<std::int64_t()> clock);
};

}  // namespace lexiburst
