#include "foundation/time/time_utils.h"

#include "engine/text/date_time_format.h"

namespace lexiburst {

namespace {

using engine::DateTime;
using engine::DateTimeKind;

// Whole seconds from the Unix epoch, rounded down, so that an instant before
// the epoch still falls in the second it belongs to.
std::int64_t FloorUnixSeconds(const DateTime& time) {
    const std::int64_t ticks = time.TicksValue() - DateTime::UnixEpochTicks;
    std::int64_t q = ticks / DateTime::TicksPerSecond;
    if (ticks % DateTime::TicksPerSecond != 0 && ticks < 0) --q;
    return q;
}

// Counted in ticks rather than dates, so that the weeks at the very ends of
// the calendar (a default date-time, say) need no date before year one.
bool InWeekStartingAt(std::int64_t weekStartTicks, const DateTime& instant) {
    const std::int64_t end =
        weekStartTicks + TimeUtils::DaysPerWeek * DateTime::TicksPerDay - DateTime::TicksPerSecond;
    return weekStartTicks <= instant.TicksValue() && instant.TicksValue() <= end;
}

std::int64_t WeekStartOf(const DateTime& time) {
    const DateTime date = time.Date();
    return date.TicksValue() - date.DayOfWeek() * DateTime::TicksPerDay;
}

// At least two digits, the sign in front.
std::string TwoDigits(int value) {
    std::string digits = std::to_string(value < 0 ? -static_cast<std::int64_t>(value) : value);
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    return value < 0 ? "-" + digits : digits;
}

}  // namespace

std::int64_t TimeUtils::NowUnixTimestampSeconds() {
    // The local clock read with its own offset is the UTC instant again, so
    // no ambiguous local reading (a repeated hour) can shift it.
    return FloorUnixSeconds(DateTime::UtcNow());
}

std::int64_t TimeUtils::UtcNowUnixTimestampSeconds() { return FloorUnixSeconds(DateTime::UtcNow()); }

std::int64_t TimeUtils::DateTimeToUnixSeconds(const DateTime& time) {
    return FloorUnixSeconds(time.ToUniversalTime());
}

DateTime TimeUtils::UnixSecondsToDateTime(std::int64_t unixSeconds, DateTimeKind kind) {
    return DateTime::FromUnixSeconds(unixSeconds,
                                     kind == DateTimeKind::Utc ? DateTimeKind::Utc : DateTimeKind::Local);
}

std::string TimeUtils::EpochToDateString(std::int64_t epochTime, std::string_view dateFormat) {
    return engine::DateTimeFormat::Format(DateTime::FromUnixSeconds(epochTime, DateTimeKind::Utc), dateFormat);
}

std::int64_t TimeUtils::DateStringToEpoch(std::string_view dateString, std::string_view dateFormat) {
    const DateTime parsed = engine::DateTimeFormat::ParseExact(dateString, dateFormat);
    return (parsed.TicksValue() - DateTime::UnixEpochTicks) / DateTime::TicksPerSecond;
}

bool TimeUtils::IsToday(std::int64_t unixTimeSeconds) {
    return IsToday(UnixSecondsToDateTime(unixTimeSeconds, DateTimeKind::Local));
}

bool TimeUtils::IsToday(const DateTime& timeStamp) { return timeStamp.Date() == DateTime::Today(); }

bool TimeUtils::IsSameDay(const DateTime& dayTimeStamp, const DateTime& checkedTimeStamp) {
    return dayTimeStamp.Date() == checkedTimeStamp.Date();
}

bool TimeUtils::IsThisWeek(std::int64_t unixTimeSeconds) {
    return IsThisWeek(UnixSecondsToDateTime(unixTimeSeconds, DateTimeKind::Local));
}

bool TimeUtils::IsThisWeek(const DateTime& timeStamp) {
    return InWeekStartingAt(WeekStartOf(DateTime::Today()), timeStamp);
}

bool TimeUtils::IsSameWeek(const DateTime& weekTimeStamp, const DateTime& checkedTimeStamp) {
    return InWeekStartingAt(WeekStartOf(weekTimeStamp), checkedTimeStamp);
}

bool TimeUtils::IsThisMonth(std::int64_t unixTimeSeconds) {
    return IsThisMonth(UnixSecondsToDateTime(unixTimeSeconds, DateTimeKind::Local));
}

bool TimeUtils::IsThisMonth(const DateTime& timeStamp) { return IsSameMonth(DateTime::Today(), timeStamp); }

bool TimeUtils::IsSameMonth(const DateTime& dayTimeStamp, const DateTime& checkedTimeStamp) {
    return dayTimeStamp.Year() == checkedTimeStamp.Year() && dayTimeStamp.Month() == checkedTimeStamp.Month();
}

bool TimeUtils::IsThisYear(std::int64_t unixTimeSeconds) {
    return IsThisYear(UnixSecondsToDateTime(unixTimeSeconds, DateTimeKind::Local));
}

bool TimeUtils::IsThisYear(const DateTime& timeStamp) { return timeStamp.Year() == DateTime::Today().Year(); }

std::string TimeUtils::FormatSecondsToMinutes(int secondsRemaining) {
    return TwoDigits(secondsRemaining / SecondsPerMinute) + ":" + TwoDigits(secondsRemaining % SecondsPerMinute);
}

std::string TimeUtils::FormatSeconds(int totalSeconds) {
    const int days = totalSeconds / SecondsPerDay;
    const int hours = totalSeconds / SecondsPerHour;
    const int minutes = totalSeconds / SecondsPerMinute;
    const int dayRest = totalSeconds % SecondsPerDay;
    const int hourRest = totalSeconds % SecondsPerHour;
    const int minuteRest = totalSeconds % SecondsPerMinute;
    const auto text = [](int value) { return std::to_string(value); };

    if (totalSeconds >= SecondsPerDay && dayRest >= SecondsPerHour)
        return text(days) + "d " + text(dayRest / SecondsPerHour) + "h";
    if (totalSeconds >= SecondsPerDay) return text(days) + "d " + text(dayRest / SecondsPerMinute) + "m";
    if (totalSeconds >= SecondsPerHour && hourRest >= SecondsPerMinute)
        return text(hours) + "h " + text(hourRest / SecondsPerMinute) + "m";
    if (totalSeconds >= SecondsPerHour) return text(hours) + "h " + text(hourRest) + "s";
    if (totalSeconds < SecondsPerMinute) return text(minuteRest) + "s";
    if (minuteRest == 0) return text(minutes) + "m";
    return text(minutes) + "m " + text(minuteRest) + "s";
}

}  // namespace lexiburst
