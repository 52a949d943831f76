/*
 * Checks countdown texts, calendar comparisons, Unix time conversions and date strings. Results
 * that depend on the zone or on the present moment need the TimeUtilsTest fixture, which fixes the
 * local zone to US Eastern and the clock to one Wednesday afternoon, and undoes both afterwards.
 * Many cases sit on either side of a boundary, such as the last second of a week and the first of
 * the next. The countdown tests need neither setting and so use no fixture.
 */
#include <cstdlib>
#include <ctime>
#include <optional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/text/date_time.h"
#include "engine/text/date_time_format.h"
#include "foundation/time/time_utils.h"

namespace lexiburst {
namespace {

using engine::DateTime;
using engine::DateTimeKind;

// US Eastern time written as a POSIX rule, so the test needs no zone files.
constexpr const char* kEastern = "EST5EDT,M3.2.0,M11.1.0";

// Pins the local time zone and "now" for one test.
class TimeUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Copied into a string because the pointer from getenv may stop being valid once setenv
        // changes the variable. The optional stays empty when TZ wasn't set, so TearDown can tell
        // that from an empty value.
        if (const char* tz = std::getenv("TZ")) _previousZone = tz;
        setenv("TZ", kEastern, 1);
        // The C library keeps its own copy of the zone rules, and this makes it read TZ again.
        tzset();
        // Wednesday 2024-05-15 14:00 in New York (18:00 UTC).
        PinUtcNow(1715796000);
    }

    void TearDown() override {
        if (_previousZone) setenv("TZ", _previousZone->c_str(), 1);
        else unsetenv("TZ");
        tzset();
        // The clock is shared by the whole process, so the pinned one is dropped here before other
        // tests run.
        DateTime::SetUtcClock({});
    }

    static void PinUtcNow(std::int64_t unixSeconds) {
        DateTime::SetUtcClock([unixSeconds] { return DateTime::FromUnixSeconds(unixSeconds); });
    }

    static DateTime Local(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int us = 0) {
        // A tick is 100 nanoseconds, so a microsecond is ten ticks: 500000 microseconds become
        // 5000000 ticks, or half a second.
        return DateTime(y, mo, d, h, mi, s, 0, DateTimeKind::Local) + DateTime::Ticks(us * 10);
    }

private:
    std::optional<std::string> _previousZone;
};

TEST(TimeUtilsCountdownTest, FormatSeconds) {
    // At most two units are shown, so 2 days, 5 hours and 59 seconds give "2d 5h". A zero in
    // between is passed over, as in "1d 2m" and "1h 59s". For -65 just the remainder of dividing
    // by 60 is left, which is -5.
    const std::pair<int, const char*> cases[] = {
        {45, "45s"},         {60, "1m"},          {75, "1m 15s"},         {3600, "1h 0s"},
        {3659, "1h 59s"},    {3660, "1h 1m"},     {86400, "1d 0m"},       {86400 + 120, "1d 2m"},
        {86400 + 3600, "1d 1h"}, {0, "0s"},       {-5, "-5s"},            {-65, "-5s"},
        {2 * 86400 + 5 * 3600 + 59, "2d 5h"},
    };
    for (const auto& [seconds, expected] : cases) {
        EXPECT_EQ(TimeUtils::FormatSeconds(seconds), expected) << seconds;
    }
}

TEST(TimeUtilsCountdownTest, FormatSecondsToMinutes) {
    EXPECT_EQ(TimeUtils::FormatSecondsToMinutes(307), "05:07");
    // Minutes aren't carried into hours: 6000 / 60 is 100, and the two-digit padding is a minimum
    // width, not a limit.
    EXPECT_EQ(TimeUtils::FormatSecondsToMinutes(6000), "100:00");
    EXPECT_EQ(TimeUtils::FormatSecondsToMinutes(0), "00:00");
}

TEST_F(TimeUtilsTest, TheCurrentWeekRunsFromSundayMidnightToSaturdayLastSecond) {
    // The pinned day is Wednesday 15 May, so its week runs from Sunday the 12th to Saturday the
    // 18th.
    EXPECT_TRUE(TimeUtils::IsThisWeek(Local(2024, 5, 12)));                  // last Sunday 00:00:00
    EXPECT_TRUE(TimeUtils::IsThisWeek(Local(2024, 5, 18, 23, 59, 59)));
    EXPECT_FALSE(TimeUtils::IsThisWeek(Local(2024, 5, 18, 23, 59, 59, 500000)));  // after the last second
    EXPECT_FALSE(TimeUtils::IsThisWeek(Local(2024, 5, 19)));                 // next Sunday 00:00:00
    EXPECT_FALSE(TimeUtils::IsThisWeek(Local(2024, 5, 11, 23, 59, 59)));
}

TEST_F(TimeUtilsTest, UnixSecondsAreJudgedInTheLocalZone) {
    const std::int64_t sundayMidnightLocal = 1715486400;  // 2024-05-12 04:00 UTC
    EXPECT_TRUE(TimeUtils::IsThisWeek(sundayMidnightLocal));
    // One second earlier is 03:59:59 UTC on Sunday but 23:59:59 on Saturday in the local zone,
    // which is four hours behind in May. Judged in UTC, it would wrongly fall into this week.
    EXPECT_FALSE(TimeUtils::IsThisWeek(sundayMidnightLocal - 1));  // still Saturday in New York
    // 1715731200 is midnight UTC on 15 May. The four hours added move it to midnight in New York.
    EXPECT_TRUE(TimeUtils::IsToday(std::int64_t{1715731200 + 4 * 3600}));  // local midnight today
    EXPECT_FALSE(TimeUtils::IsToday(std::int64_t{1715731200 + 4 * 3600 - 1}));
    EXPECT_TRUE(TimeUtils::IsThisMonth(std::int64_t{1714536000}));   // 1 May 00:00 local
    EXPECT_FALSE(TimeUtils::IsThisMonth(std::int64_t{1714535999}));  // 30 April, 23:59:59 local
    EXPECT_TRUE(TimeUtils::IsThisYear(Local(2024, 1, 1)));
    EXPECT_FALSE(TimeUtils::IsThisYear(Local(2023, 12, 31, 23, 59, 59)));
}

TEST_F(TimeUtilsTest, SameWeekDependsOnlyOnTheTwoDates) {
    const DateTime wednesdayLate = Local(2023, 1, 4, 23, 30);
    // The second clock value is the start of the year 2000 in UTC. The answers must be the same
    // under both, which shows that "now" plays no part.
    for (std::int64_t now : {std::int64_t{1715796000}, std::int64_t{946684800}}) {
        PinUtcNow(now);
        EXPECT_TRUE(TimeUtils::IsSameWeek(wednesdayLate, Local(2023, 1, 1)));
        EXPECT_TRUE(TimeUtils::IsSameWeek(wednesdayLate, Local(2023, 1, 7, 23, 59, 59)));
        EXPECT_FALSE(TimeUtils::IsSameWeek(wednesdayLate, Local(2023, 1, 8)));
        EXPECT_FALSE(TimeUtils::IsSameWeek(wednesdayLate, Local(2022, 12, 31, 23, 59, 59)));
    }
    EXPECT_TRUE(TimeUtils::IsSameDay(Local(2023, 1, 4, 0, 0, 1), Local(2023, 1, 4, 23, 59)));
    EXPECT_TRUE(TimeUtils::IsSameMonth(Local(2023, 1, 31), Local(2023, 1, 1)));
    // The month number alone isn't enough: January 2023 and January 2024 are different months.
    EXPECT_FALSE(TimeUtils::IsSameMonth(Local(2023, 1, 31), Local(2024, 1, 31)));
}

TEST_F(TimeUtilsTest, UnixConversionsFollowTheKindAndTheZoneRules) {
    // The zone rule switches to daylight time on the second Sunday in March, which is this very
    // day, at 02:00. Noon is therefore already UTC-4, or 16:00 UTC, while noon in January is
    // UTC-5, or 17:00 UTC.
    EXPECT_EQ(TimeUtils::DateTimeToUnixSeconds(Local(2024, 3, 10, 12)), 1710086400);  // daylight time
    EXPECT_EQ(TimeUtils::DateTimeToUnixSeconds(Local(2024, 1, 10, 12)), 1704906000);  // standard time
    // A DateTime built without a kind is taken as local time, so it gives the same result as the
    // line above.
    EXPECT_EQ(TimeUtils::DateTimeToUnixSeconds(DateTime(2024, 1, 10, 12)), 1704906000);
    EXPECT_EQ(TimeUtils::DateTimeToUnixSeconds(DateTime(2024, 1, 10, 17, 0, 0, 0, DateTimeKind::Utc)),
              1704906000);

    const DateTime utc = TimeUtils::UnixSecondsToDateTime(1704906000, DateTimeKind::Utc);
    EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(utc.Hour(), 17);
    const DateTime local = TimeUtils::UnixSecondsToDateTime(1704906000, DateTimeKind::Local);
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(local, Local(2024, 1, 10, 12));

    // Unix time doesn't depend on the zone, so the local and the UTC variant must agree.
    EXPECT_EQ(TimeUtils::NowUnixTimestampSeconds(), 1715796000);
    EXPECT_EQ(TimeUtils::UtcNowUnixTimestampSeconds(), 1715796000);
}

TEST_F(TimeUtilsTest, DateStringsAreWrittenAndReadWithoutAZoneShift) {
    EXPECT_EQ(TimeUtils::EpochToDateString(0), "1 January 1970");
    // This moment is still 20:00 on 14 May in New York, so the expected 15 May shows that the
    // string is written in UTC.
    EXPECT_EQ(TimeUtils::EpochToDateString(1715731200), "15 May 2024");
    EXPECT_EQ(TimeUtils::EpochToDateString(1715781600, "dddd dd/MM/yy HH:mm:ss tt"), "Wednesday 15/05/24 14:00:00 PM");
    EXPECT_EQ(TimeUtils::DateStringToEpoch("15 May 2024"), 1715731200);
    EXPECT_EQ(TimeUtils::DateStringToEpoch("15 may 2024"), 1715731200);
    // Half a second after noon on the day before the epoch is -43199.5 seconds. The fraction is
    // cut towards zero, giving -43199 and not -43200.
    EXPECT_EQ(TimeUtils::DateStringToEpoch("1969-12-31 12:00:00.5", "yyyy-MM-dd HH:mm:ss.f"), -43199);
    EXPECT_EQ(TimeUtils::DateStringToEpoch("Wed 15 May 2024 02:30 pm", "ddd d MMMM yyyy hh:mm tt"),
              1715731200 + 14 * 3600 + 30 * 60);
}

TEST_F(TimeUtilsTest, DateStringsThatDoNotMatchTheFormatAreRefused) {
    // Each text breaks the default format in its own way: an unknown month name, another layout, a
    // trailing space, a day that doesn't exist, nothing at all, and a two-digit year.
    for (const char* text : {"15 Mayo 2024", "2024-05-15", "15 May 2024 ", "31 February 2024", "", "15 May 24"}) {
        EXPECT_THROW(TimeUtils::DateStringToEpoch(text), std::invalid_argument) << text;
    }
    // The text fits the format, but 15 May 2024 was a Wednesday, so the weekday contradicts the
    // date.
    EXPECT_THROW(TimeUtils::DateStringToEpoch("Thu 15 May 2024", "ddd d MMMM yyyy"), std::invalid_argument);
    EXPECT_THROW(TimeUtils::EpochToDateString(0, "yyyy zz"), std::invalid_argument);
}

}  // namespace
}  // namespace lexiburst
