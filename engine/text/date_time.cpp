/*
 * Converts between tick counts, calendar fields, UTC and local time, and ISO 8601 text. Calendar
 * work goes through std::chrono's day count, shifted so that day 0 is 0001-01-01, while time of
 * day comes from plain division of the ticks. The current time comes from a replaceable clock
 * behind a mutex, and zone conversions first consult an atomic fixed offset; a registered reset
 * clears both. The tick constructor is the range check that computed values pass through, and
 * conversions between zones clamp before reaching it.
 */
#include "engine/text/date_time.h"

#include <atomic>
#include <cmath>
#include <ctime>
#include <limits>
#include <mutex>
#include <stdexcept>
#include <utility>

#include "engine/core/reset_registry.h"

namespace engine {

namespace {

using namespace std::chrono;

constexpr std::int64_t TicksPerMinute = 60 * DateTime::TicksPerSecond;
constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;

// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t DaysToUnixEpoch = DateTime::UnixEpochTicks / DateTime::TicksPerDay;

// 0001-01-01 gives 0 and 1970-01-01 gives 719162. The public constructor confirms that the date
// exists before calling this.
std::int64_t DaysFromCivil(int y, unsigned m, unsigned d) {
    const year_month_day ymd{year{y}, month{m}, day{d}};
    return sys_days{ymd}.time_since_epoch().count() + DaysToUnixEpoch;
}

year_month_day CivilFromDays(std::int64_t days) {
    return year_month_day{sys_days{std::chrono::days{days - DaysToUnixEpoch}}};
}

std::int64_t Clamp(std::int64_t ticks) {
    if (ticks < 0) return 0;
    if (ticks > DateTime::MaxTicks) return DateTime::MaxTicks;
    return ticks;
}

// Integer division in C++ rounds towards zero, which would put moments before the epoch in the
// wrong second or day. For -15 and 10 the quotient is -1 with a remainder, so it is lowered to -2.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// A fixed local offset in seconds, or kProcessZone for the process's zone.
constexpr std::int64_t kProcessZone = std::numeric_limits<std::int64_t>::min();
// One atomic holds both whether an offset is fixed and its value, so a reader can't see one
// without the other and needs no lock.
std::atomic<std::int64_t> gFixedLocalOffset{kProcessZone};

// The local zone's offset from UTC, in seconds, at a UTC instant.
std::int64_t LocalOffsetAtUtc(std::int64_t unixSeconds) {
    // Loaded once, so the value tested is the value returned even if another thread changes the
    // setting meanwhile.
    if (const std::int64_t fixed = gFixedLocalOffset.load(); fixed != kProcessZone) return fixed;
    const std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    if (localtime_r(&t, &local) == nullptr) return 0;
    // The offset in seconds east of UTC, with daylight saving included if it applies at that
    // instant.
    return local.tm_gmtoff;
}

// The UTC instant (Unix seconds) of a local wall-clock time given in whole
// seconds since 0001-01-01; a time skipped or doubled by a clock change is
// resolved the way mktime resolves it.
std::int64_t UtcSecondsOfLocal(std::int64_t localSecondsFromYearOne) {
    // With a fixed offset of 7200, local 1970-01-01 02:00:00 becomes Unix second 0.
    if (const std::int64_t fixed = gFixedLocalOffset.load(); fixed != kProcessZone)
        return localSecondsFromYearOne - DaysToUnixEpoch * 86400 - fixed;
    const std::int64_t days = FloorDiv(localSecondsFromYearOne, 86400);
    const std::int64_t secondOfDay = localSecondsFromYearOne - days * 86400;
    const auto ymd = CivilFromDays(days);
    std::tm wall{};
    // std::tm counts years from 1900 and months from 0, but days of the month from 1.
    wall.tm_year = static_cast<int>(ymd.year()) - 1900;
    wall.tm_mon = static_cast<int>(static_cast<unsigned>(ymd.month())) - 1;
    wall.tm_mday = static_cast<int>(static_cast<unsigned>(ymd.day()));
    wall.tm_hour = static_cast<int>(secondOfDay / 3600);
    wall.tm_min = static_cast<int>(secondOfDay / 60 % 60);
    wall.tm_sec = static_cast<int>(secondOfDay % 60);
    // A negative value leaves it to mktime to find out whether daylight saving applies. Zero would
    // declare standard time and shift summer times in zones that change their clocks.
    wall.tm_isdst = -1;
    const std::time_t t = std::mktime(&wall);
    return static_cast<std::int64_t>(t);
}

// Pads on the left and never cuts: 5 at width 2 gives "05", 123 at width 2 stays "123". Callers
// pass values that are not negative, since a minus sign would count towards the width and end up
// behind the zeros.
void AppendDigits(std::string& out, std::int64_t value, int width) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) out.append(width - digits.size(), '0');
    out += digits;
}

struct ClockSource {
    std::mutex mutex;
    DateTime::UtcClock clock;
};

ClockSource& Clock() {
    static ClockSource source;
    return source;
}

const bool kClockReset = ResetRegistry::Register([] {
    DateTime::SetUtcClock({});
    DateTime::SetLocalZone(std::nullopt);
});

// A cursor over text it does not own. Take and Digits move it only on success, so a failed attempt
// leaves the position where it was.
struct Reader {
    std::string_view text;
    std::size_t pos = 0;

    bool AtEnd() const { return pos >= text.size(); }
    bool Take(char c) {
        if (AtEnd() || text[pos] != c) return false;
        ++pos;
        return true;
    }
    // Wants exactly this many ASCII digits, so signs, spaces and shorter numbers fail: two digits
    // can't be read from "7:".
    std::optional<int> Digits(int count) {
        if (pos + count > text.size()) return std::nullopt;
        int value = 0;
        for (int i = 0; i < count; ++i) {
            const char c = text[pos + i];
            if (c < '0' || c > '9') return std::nullopt;
            value = value * 10 + (c - '0');
        }
        pos += count;
        return value;
    }
};

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : _ticks(ticks), _kind(kind) {
    if (ticks < 0 || ticks > MaxTicks) throw std::out_of_range("date-time ticks out of range");
}

DateTime::DateTime(int y, int mo, int d, int h, int mi, int s, int ms, DateTimeKind kind) : _kind(kind) {
    // The day's upper bound is left to ymd.ok(), which knows month lengths: 2024-02-29 passes and
    // 2023-02-29 does not. Hour 24 and second 60 are refused.
    if (y < 1 || y > 9999 || mo < 1 || mo > 12 || d < 1 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 ||
        s > 59 || ms < 0 || ms > 999)
        throw std::out_of_range("date-time part out of range");
    const year_month_day ymd{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    if (!ymd.ok()) throw std::out_of_range("the day does not exist in that month");
    // The tick constants are 64-bit, so each product is computed in 64 bits. The largest accepted
    // parts, 9999-12-31 23:59:59.999, stay below MaxTicks, so no further check is needed.
    _ticks = DaysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d)) * TicksPerDay +
             h * TicksPerHour + mi * TicksPerMinute + s * TicksPerSecond + ms * TicksPerMillisecond;
}

DateTime DateTime::UtcNow() {
    (void)kClockReset;
    UtcClock pinned;
    {
        auto& source = Clock();
        std::lock_guard lock(source.mutex);
        pinned = source.clock;
    }
    // Called outside the lock, so a pinned clock may itself read the time.
    if (pinned) return pinned().WithKind(DateTimeKind::Utc);
    const auto since = duration_cast<Ticks>(system_clock::now().time_since_epoch());
    return DateTime(Clamp(UnixEpochTicks + since.count()), DateTimeKind::Utc);
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

// The date is cut after conversion to local time: at 23:30 UTC with an offset of +2 hours, this is
// already the next day.
DateTime DateTime::Today() { return Now().Date(); }

void DateTime::SetUtcClock(UtcClock clock) {
    auto& source = Clock();
    std::lock_guard lock(source.mutex);
    source.clock = std::move(clock);
}

void DateTime::SetLocalZone(std::optional<std::chrono::seconds> fixedOffsetFromUtc) {
    (void)kClockReset;
    gFixedLocalOffset.store(fixedOffsetFromUtc ? fixedOffsetFromUtc->count() : kProcessZone);
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds, DateTimeKind kind) {
    // The seconds are checked before they are multiplied, so the product can't overflow. The
    // accepted range is -62135596800 to 253402300799.
    const std::int64_t limit = (MaxTicks - UnixEpochTicks) / TicksPerSecond;
    if (seconds < -UnixEpochTicks / TicksPerSecond || seconds > limit)
        throw std::out_of_range("Unix seconds out of range");
    const DateTime utc(UnixEpochTicks + seconds * TicksPerSecond, DateTimeKind::Utc);
    return kind == DateTimeKind::Utc ? utc : utc.ToLocalTime();
}

int DateTime::Year() const { return static_cast<int>(CivilFromDays(_ticks / TicksPerDay).year()); }
int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CivilFromDays(_ticks / TicksPerDay).month()));
}
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CivilFromDays(_ticks / TicksPerDay).day())); }
// The remainder drops the larger units and the division drops the smaller ones; the time parts
// below work the same way. Ticks are never negative, so neither are the results.
int DateTime::Hour() const { return static_cast<int>(_ticks % TicksPerDay / TicksPerHour); }
int DateTime::Minute() const { return static_cast<int>(_ticks % TicksPerHour / TicksPerMinute); }
int DateTime::Second() const { return static_cast<int>(_ticks % TicksPerMinute / TicksPerSecond); }
int DateTime::Millisecond() const { return static_cast<int>(_ticks % TicksPerSecond / TicksPerMillisecond); }
// 0001-01-01 was a Monday.
int DateTime::DayOfWeek() const { return static_cast<int>((_ticks / TicksPerDay + 1) % 7); }
int DateTime::DayOfYear() const {
    // Adding 1 makes 1 January day 1; 1 March 2024 is 60 days later and gives 61.
    return static_cast<int>(_ticks / TicksPerDay - DaysFromCivil(Year(), 1, 1)) + 1;
}
DateTime DateTime::Date() const { return DateTime(_ticks - _ticks % TicksPerDay, _kind); }

DateTime DateTime::operator+(Ticks span) const {
    const std::int64_t delta = span.count();
    // Comparing with MaxTicks - delta tests the sum without forming it, which could overflow for a
    // large span.
    if ((delta > 0 && _ticks > MaxTicks - delta) || (delta < 0 && _ticks < -delta))
        throw std::out_of_range("date-time arithmetic out of range");
    return DateTime(_ticks + delta, _kind);
}

DateTime DateTime::AddSeconds(double seconds) const {
    // Rounded to the nearest tick, so a product that lands slightly off a whole number, as decimal
    // fractions can, does not lose a tick.
    const double ticks = std::round(seconds * static_cast<double>(TicksPerSecond));
    // Must come before the cast, because converting NaN, infinity or a too large double to an
    // integer is undefined. The exact range check follows in operator+.
    if (!std::isfinite(ticks) || std::fabs(ticks) > static_cast<double>(MaxTicks))
        throw std::out_of_range("date-time arithmetic out of range");
    return *this + Ticks(static_cast<std::int64_t>(ticks));
}

// A day is always 86400 seconds here, so a local value keeps its wall-clock time across a clock
// change.
DateTime DateTime::AddDays(double days) const { return AddSeconds(days * 86400.0); }

DateTime DateTime::ToLocalTime() const {
    if (_kind == DateTimeKind::Local) return *this;
    // Rounds down, so a tick just before 1970 belongs to second -1, not 0. Only the offset lookup
    // uses whole seconds; the offset is added to the full ticks, which keeps the fraction.
    const std::int64_t unixSeconds = FloorDiv(_ticks - UnixEpochTicks, TicksPerSecond);
    const std::int64_t offset = LocalOffsetAtUtc(unixSeconds) * TicksPerSecond;
    return DateTime(Clamp(_ticks + offset), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    if (_kind == DateTimeKind::Utc) return *this;
    const std::int64_t wholeSeconds = _ticks / TicksPerSecond;
    // The zone lookup works in whole seconds, so the fraction is set aside and added back:
    // 12:00:00.25 at +2 hours becomes 10:00:00 plus 2,500,000 ticks.
    const std::int64_t fraction = _ticks % TicksPerSecond;
    const std::int64_t utcSeconds = UtcSecondsOfLocal(wholeSeconds);
    return DateTime(Clamp(UnixEpochTicks + utcSeconds * TicksPerSecond + fraction), DateTimeKind::Utc);
}

std::int64_t DateTime::ToUnixSeconds() const {
    return (ToUniversalTime()._ticks - UnixEpochTicks) / TicksPerSecond;
}

namespace {

// The ISO 8601 text of both forms: the JSON form drops trailing zeros of the
// fraction, the round-trip form always writes its seven digits.
std::string Iso8601Text(const DateTime& value, bool allFractionDigits) {
    std::string out;
    // The longest form has 19 characters up to the seconds, 8 for the fraction and 6 for the
    // offset.
    out.reserve(33);
    AppendDigits(out, value.Year(), 4);
    out += '-';
    AppendDigits(out, value.Month(), 2);
    out += '-';
    AppendDigits(out, value.Day(), 2);
    out += 'T';
    AppendDigits(out, value.Hour(), 2);
    out += ':';
    AppendDigits(out, value.Minute(), 2);
    out += ':';
    AppendDigits(out, value.Second(), 2);
    std::int64_t fraction = value.TicksValue() % DateTime::TicksPerSecond;
    if (allFractionDigits) {
        out += '.';
        AppendDigits(out, fraction, 7);
    } else if (fraction != 0) {
        int digits = 7;
        // Ends because the fraction is not zero here. For 0.05 s, 500,000 loses five zeros and
        // leaves 5 with two digits, which the padding writes as "05".
        while (fraction % 10 == 0) {
            fraction /= 10;
            --digits;
        }
        out += '.';
        AppendDigits(out, fraction, digits);
    }
    if (value.Kind() == DateTimeKind::Utc) {
        out += 'Z';
    } else if (value.Kind() == DateTimeKind::Local) {
        const std::int64_t offsetMinutes = (value.TicksValue() - value.ToUniversalTime().TicksValue()) / TicksPerMinute;
        // The sign is written separately, so that -90 minutes gives "-01:30" with no minus sign in
        // the minutes.
        const std::int64_t magnitude = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
        out += offsetMinutes < 0 ? '-' : '+';
        AppendDigits(out, magnitude / 60, 2);
        out += ':';
        AppendDigits(out, magnitude % 60, 2);
    }
    return out;
}

}  // namespace

std::string DateTime::ToIso8601() const { return Iso8601Text(*this, false); }

std::string DateTime::ToRoundTripString() const { return Iso8601Text(*this, true); }

std::optional<DateTime> DateTime::ParseIso8601(std::string_view text) {
    Reader r{text};
    const auto y = r.Digits(4);
    if (!y || !r.Take('-')) return std::nullopt;
    const auto mo = r.Digits(2);
    if (!mo || !r.Take('-')) return std::nullopt;
    const auto d = r.Digits(2);
    if (!d) return std::nullopt;
    int h = 0, mi = 0, s = 0;
    std::int64_t fraction = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
    std::optional<std::int64_t> offsetMinutes;
    // The time is optional, but once there is a "T" hours and minutes are required; seconds may be
    // left out, as in "10:15Z".
    if (!r.AtEnd()) {
        if (!r.Take('T')) return std::nullopt;
        const auto hh = r.Digits(2);
        if (!hh || !r.Take(':')) return std::nullopt;
        const auto mm = r.Digits(2);
        if (!mm) return std::nullopt;
        h = *hh, mi = *mm;
        if (r.Take(':')) {
            const auto ss = r.Digits(2);
            if (!ss) return std::nullopt;
            s = *ss;
            if (r.Take('.')) {
                int count = 0;
                while (!r.AtEnd() && r.text[r.pos] >= '0' && r.text[r.pos] <= '9') {
                    // Digits past the seventh are still consumed, or they would be taken for the
                    // start of a zone.
                    if (count < 7) {
                        fraction = fraction * 10 + (r.text[r.pos] - '0');
                        ++count;
                    }
                    ++r.pos;
                }
                if (count == 0) return std::nullopt;
                // Scales a short fraction to ticks: ".123" is read as 123 and becomes 1,230,000.
                for (int i = count; i < 7; ++i) fraction *= 10;
            }
        }
        if (r.Take('Z')) {
            kind = DateTimeKind::Utc;
        } else if (!r.AtEnd() && (r.text[r.pos] == '+' || r.text[r.pos] == '-')) {
            const bool negative = r.text[r.pos] == '-';
            ++r.pos;
            const auto oh = r.Digits(2);
            if (!oh) return std::nullopt;
            // The result is ignored because the colon is optional: "+0200" reads like "+02:00".
            r.Take(':');
            const auto om = r.Digits(2);
            if (!om || *oh > 14 || *om > 59) return std::nullopt;
            // The sign covers hours and minutes together, so "-05:30" is -330.
            offsetMinutes = (negative ? -1 : 1) * (*oh * 60 + *om);
        }
    }
    // Anything left over, such as a trailing space, makes the whole text invalid.
    if (!r.AtEnd()) return std::nullopt;
    // The constructor throws for parts that do not exist, such as 30 February, and the handler
    // turns that into an empty result.
    try {
        DateTime value(*y, *mo, *d, h, mi, s, 0, DateTimeKind::Unspecified);
        value = value + Ticks(fraction);
        if (offsetMinutes) {
            // An offset east of UTC is subtracted: 12:00+02:00 is 10:00 UTC. An instant outside
            // the range is refused here, since the constructor would throw and clamping would
            // change it.
            const std::int64_t utc = value._ticks - *offsetMinutes * TicksPerMinute;
            if (utc < 0 || utc > MaxTicks) return std::nullopt;
            return DateTime(utc, DateTimeKind::Utc).ToLocalTime();
        }
        return value.WithKind(kind);
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

}  // namespace engine
