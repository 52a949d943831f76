/*
 * Converts between microsecond counts, calendar fields, UTC and local time, with std::chrono for
 * the calendar and the C library for the time zone. Getters split the count into a day number and
 * a time of day by floor division, so readings before 1970 work too. The current time comes from a
 * replaceable clock that is shared through Source and guarded by its mutex.
 */
#include "foundation/utils/date_time.h"

#include <chrono>
#include <ctime>
#include <mutex>
#include <stdexcept>
#include <string>

#include "engine/core/reset_registry.h"

namespace lexiburst {

namespace {

using namespace std::chrono;

struct ClockSource {
    std::mutex mutex;
    std::function<std::int64_t()> clock;
};

// A function-local static is built on first use, so it is ready even for a call made during static
// initialisation.
ClockSource& Source() {
    static ClockSource source;
    return source;
}

const bool kClockReset = engine::ResetRegistry::Register([] { DateTime::SetUtcClock({}); });

// Rounds down, where C++ division rounds towards zero. One tick before 1970 (-1) divided by a day
// truncates to day 0, but must give day -1, 31 December 1969. The divisor must not be zero.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// For a positive divisor the result runs from 0 to b - 1: -1 against a day gives 86,399,999,999,
// the last microsecond of the day before.
std::int64_t FloorMod(std::int64_t a, std::int64_t b) { return a - FloorDiv(a, b) * b; }

year_month_day Civil(std::int64_t ticks) {
    return year_month_day{sys_days{days{FloorDiv(ticks, DateTime::TicksPerDay)}}};
}

std::int64_t TicksOfDay(std::int64_t ticks) { return FloorMod(ticks, DateTime::TicksPerDay); }

std::int64_t UtcNowTicks() {
    std::function<std::int64_t()> clock;
    {
        auto& source = Source();
        std::lock_guard lock(source.mutex);
        // Copied under the lock and called after its release, so a clock function that itself
        // calls SetUtcClock does not deadlock.
        clock = source.clock;
    }
    if (clock) return clock();
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

// The zone's offset from UTC, in seconds, at the given UTC instant.
std::int64_t LocalOffsetAt(std::int64_t utcSeconds) {
    const std::time_t t = static_cast<std::time_t>(utcSeconds);
    std::tm local{};
    if (!localtime_r(&t, &local)) return 0;
    // Seconds east of UTC with summer time included, so a zone one hour ahead gives 3600.
    return local.tm_gmtoff;
}

}  // namespace

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second, int microsecond,
                             DateTimeKind kind) {
    const year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                              std::chrono::day{static_cast<unsigned>(day)}};
    // date.ok() knows month lengths and leap years: 29 February passes for 2024 and throws for
    // 2023.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || !date.ok() || hour < 0 || hour > 23 ||
        minute < 0 || minute > 59 || second < 0 || second > 59 || microsecond < 0 || microsecond > 999'999) {
        throw std::invalid_argument("Invalid date-time " + std::to_string(year) + "-" + std::to_string(month) +
                                    "-" + std::to_string(day) + " " + std::to_string(hour) + ":" +
                                    std::to_string(minute) + ":" + std::to_string(second));
    }
    const std::int64_t dayNumber = sys_days{date}.time_since_epoch().count();
    // The second of 2 January 1970 that starts at 00:00:01 is day 1, giving 86,400,000,000 +
    // 1,000,000 ticks. The LL factors keep the sum in 64 bits.
    const std::int64_t ticks = dayNumber * TicksPerDay +
                               ((hour * 60LL + minute) * 60LL + second) * TicksPerSecond + microsecond;
    return {ticks, kind};
}

DateTime DateTime::UtcNow() { return {UtcNowTicks(), DateTimeKind::Utc}; }

// Built on UtcNow, so a pinned clock also fixes Now and Today, though both still depend on the
// machine's time zone.
DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

DateTime DateTime::Today() { return Now().Date(); }

int DateTime::Year() const { return static_cast<int>(Civil(ticks).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(Civil(ticks).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(Civil(ticks).day())); }
int DateTime::Hour() const { return static_cast<int>(TicksOfDay(ticks) / (3600 * TicksPerSecond)); }
// At 13:45 the day is 825 minutes old, and 825 % 60 leaves 45.
int DateTime::Minute() const { return static_cast<int>(TicksOfDay(ticks) / (60 * TicksPerSecond) % 60); }
int DateTime::Second() const { return static_cast<int>(TicksOfDay(ticks) / TicksPerSecond % 60); }
int DateTime::Microsecond() const { return static_cast<int>(TicksOfDay(ticks) % TicksPerSecond); }

int DateTime::DayOfWeek() const {
    // Day 0, 1 January 1970, was a Thursday and gives 4.
    const weekday wd{sys_days{days{FloorDiv(ticks, TicksPerDay)}}};
    return static_cast<int>(wd.c_encoding());
}

DateTime DateTime::Date() const { return {ticks - TicksOfDay(ticks), kind}; }

DateTime DateTime::ToLocalTime() const {
    if (kind == DateTimeKind::Local) return *this;
    // The offset is looked up in whole seconds but added to the full tick count, so the
    // microseconds survive.
    const std::int64_t offset = LocalOffsetAt(FloorDiv(ticks, TicksPerSecond));
    return {ticks + offset * TicksPerSecond, DateTimeKind::Local};
}

DateTime DateTime::ToUniversalTime() const {
    if (kind == DateTimeKind::Utc) return *this;
    const std::int64_t wallSeconds = FloorDiv(ticks, TicksPerSecond);
    // mktime works in whole seconds, so the microseconds are set aside and added back at the end.
    // Floor division keeps them from 0 to 999,999: tick -1 is second -1 plus 999,999.
    const std::int64_t fraction = ticks - wallSeconds * TicksPerSecond;
    const year_month_day date = Civil(ticks);
    const std::int64_t secondOfDay = TicksOfDay(ticks) / TicksPerSecond;
    std::tm local{};
    // std::tm counts years from 1900 and months from 0, so March 2024 becomes 124 and 2.
    local.tm_year = static_cast<int>(date.year()) - 1900;
    local.tm_mon = static_cast<int>(static_cast<unsigned>(date.month())) - 1;
    local.tm_mday = static_cast<int>(static_cast<unsigned>(date.day()));
    local.tm_hour = static_cast<int>(secondOfDay / 3600);
    local.tm_min = static_cast<int>(secondOfDay / 60 % 60);
    local.tm_sec = static_cast<int>(secondOfDay % 60);
    local.tm_isdst = -1;  // let the zone rules decide
    const std::time_t utc = std::mktime(&local);
    // mktime can only fail outside the platform's range; the reading as UTC
    // shifted by the zone's offset then is the closest answer.
    const std::int64_t utcSeconds = utc == static_cast<std::time_t>(-1) && wallSeconds != -1
                                        ? wallSeconds - LocalOffsetAt(wallSeconds)
                                        : static_cast<std::int64_t>(utc);
    return {utcSeconds * TicksPerSecond + fraction, DateTimeKind::Utc};
}

void DateTime::SetUtcClock(std::function<std::int64_t()> clock) {
    auto& source = Source();
    std::lock_guard lock(source.mutex);
    source.clock = std::move(clock);
}

}  // namespace lexiburst
