/*
 * Covers a date-time value stored as 100 ns ticks from the start of year 1 together with a kind of
 * UTC, local or unspecified: its fields, arithmetic, ISO text and zone conversion. Comparison
 * looks at the ticks alone, so tests that care about the kind check it in a separate line. The
 * clock and the local zone are process-wide settings; tests that replace them through DateTime put
 * them back before they end.
 */
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/text/date_time.h"
#include "tests/support/local_zone.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;

using lexiburst::test::LocalZone;

// A POSIX zone rule, whose offsets count westwards: CET-1 is one hour ahead of UTC. Summer time
// adds an hour from the last Sunday of March to the last Sunday of October.
constexpr const char* CentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";

TEST(DateTimeTest, TicksCountFromYearOne) {
    EXPECT_EQ(DateTime().TicksValue(), 0);
    EXPECT_EQ(DateTime(1970, 1, 1).TicksValue(), DateTime::UnixEpochTicks);
    const DateTime max = DateTime::MaxValue();
    EXPECT_EQ(max.Year(), 9999);
    EXPECT_EQ(max.Month(), 12);
    EXPECT_EQ(max.Day(), 31);
    EXPECT_EQ(max.Hour(), 23);
    EXPECT_EQ(max.Second(), 59);
    const DateTime leap(2024, 2, 29, 13, 45, 30, 250, DateTimeKind::Utc);
    EXPECT_EQ(leap.Year(), 2024);
    EXPECT_EQ(leap.Month(), 2);
    EXPECT_EQ(leap.Day(), 29);
    EXPECT_EQ(leap.Minute(), 45);
    EXPECT_EQ(leap.Millisecond(), 250);
    // Days count from Sunday as 0.
    EXPECT_EQ(leap.DayOfWeek(), 4);  // a Thursday
    // 31 days of January plus 29 of February.
    EXPECT_EQ(leap.DayOfYear(), 60);
    EXPECT_EQ(leap.Date(), DateTime(2024, 2, 29));
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    // A single argument is a tick count, not a year, and counts below 0 are out of range.
    EXPECT_THROW(DateTime(-1), std::out_of_range);
    EXPECT_THROW(max + DateTime::Ticks(1), std::out_of_range);
}

TEST(DateTimeTest, ArithmeticAndComparisonIgnoreTheKind) {
    const DateTime a(2020, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc);
    const DateTime b = a.AddSeconds(90.5);
    // 90.5 s at 10,000,000 ticks a second; the half second must survive the conversion.
    EXPECT_EQ((b - a).count(), 905'000'000);
    EXPECT_EQ(b.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(a.AddDays(1), DateTime(2020, 1, 2));
    EXPECT_LT(a, b);
    EXPECT_EQ(DateTime::FromUnixSeconds(86400), DateTime(1970, 1, 2));
    EXPECT_EQ(DateTime(1970, 1, 2, 0, 0, 0, 0, DateTimeKind::Utc).ToUnixSeconds(), 86400);
}

TEST(DateTimeTest, IsoTextHasUpToSevenFractionDigitsAndTheZone) {
    const DateTime whole(2021, 3, 4, 5, 6, 7, 0, DateTimeKind::Utc);
    struct Case {
        DateTime value;
        const char* text;
    };
    // Trailing zeros of the fraction are dropped: 1,230,000 ticks are 0.123 s and print three
    // digits, while a single tick needs all seven. Utc adds a Z and Unspecified adds nothing,
    // which is how parsing recovers the kind.
    const Case cases[] = {
        {whole, "2021-03-04T05:06:07Z"},
        {whole + DateTime::Ticks(1'230'000), "2021-03-04T05:06:07.123Z"},
        {whole + DateTime::Ticks(1), "2021-03-04T05:06:07.0000001Z"},
        {whole.WithKind(DateTimeKind::Unspecified) + DateTime::Ticks(5'000'000), "2021-03-04T05:06:07.5"},
        {DateTime(), "0001-01-01T00:00:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.ToIso8601(), c.text);
        const auto back = DateTime::ParseIso8601(c.text);
        ASSERT_TRUE(back) << c.text;
        EXPECT_EQ(*back, c.value) << c.text;
        EXPECT_EQ(back->Kind(), c.value.Kind()) << c.text;
    }
}

TEST(DateTimeTest, TheRoundTripTextAlwaysHasSevenFractionDigits) {
    const DateTime whole(2024, 3, 5, 10, 15, 30, 0, DateTimeKind::Utc);
    struct Case {
        DateTime value;
        const char* text;
    };
    const Case cases[] = {
        {whole + DateTime::Ticks(1'230'000), "2024-03-05T10:15:30.1230000Z"},
        {whole, "2024-03-05T10:15:30.0000000Z"},
        {whole.WithKind(DateTimeKind::Unspecified) + DateTime::Ticks(9'999'999), "2024-03-05T10:15:30.9999999"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.ToRoundTripString(), c.text);
        EXPECT_EQ(DateTime::ParseIso8601(c.text), c.value) << c.text;
    }
    const std::string local = whole.ToLocalTime().ToRoundTripString();
    // The text up to the seconds takes 19 characters, so the dot and its seven digits start at
    // index 19. No zone is set in this test, so the hour and offset depend on the machine and are
    // not compared.
    EXPECT_EQ(local.substr(19, 8), ".0000000") << local;
    // 19 characters of date and time, 8 of fraction and 6 of offset such as +01:00.
    EXPECT_EQ(local.size(), 33u) << "the offset follows: " << local;
}

TEST(DateTimeTest, IsoParsingRefusesWhatIsNotADateTime) {
    // Each text breaks one rule: empty, month 13, 30 February, hour 24, a space in place of the T,
    // a dot without digits, text after the zone, a two-digit year, and an offset of 15 hours.
    for (const char* bad : {"", "2021-13-01", "2021-02-30T00:00:00", "2021-01-01T24:00:00", "2021-01-01 10:00:00",
                            "2021-01-01T10:00:00.", "2021-01-01T10:00:00Zjunk", "21-01-01", "2021-01-01T10:00:00+15:00"})
        EXPECT_FALSE(DateTime::ParseIso8601(bad)) << bad;
    // A date alone is midnight; digits past the seventh are cut.
    EXPECT_EQ(DateTime::ParseIso8601("2021-01-01"), DateTime(2021, 1, 1));
    // Rounding would give 1,234,568, so this value tells cutting from rounding.
    EXPECT_EQ(DateTime::ParseIso8601("2021-01-01T00:00:00.123456789Z")->TicksValue() % DateTime::TicksPerSecond,
              1'234'567);
}

TEST(DateTimeTest, LocalConversionFollowsTheZoneAndItsSummerTime) {
    LocalZone zone(CentralEurope);
    const DateTime winterUtc(2021, 1, 15, 12, 0, 0, 0, DateTimeKind::Utc);
    const DateTime summerUtc(2021, 7, 15, 12, 0, 0, 0, DateTimeKind::Utc);
    // Noon UTC is one hour later on the local clock in January and two hours later in July.
    EXPECT_EQ(winterUtc.ToLocalTime().Hour(), 13);
    EXPECT_EQ(summerUtc.ToLocalTime().Hour(), 14);
    EXPECT_EQ(summerUtc.ToLocalTime().Kind(), DateTimeKind::Local);
    EXPECT_EQ(summerUtc.ToLocalTime().ToUniversalTime(), summerUtc);
    // Unspecified values count as local time on the way to UTC, and as UTC
    // on the way to local time.
    EXPECT_EQ(DateTime(2021, 7, 15, 14, 0, 0).ToUniversalTime(), summerUtc);
    EXPECT_EQ(DateTime(2021, 7, 15, 12, 0, 0).ToLocalTime(), summerUtc.ToLocalTime());
    EXPECT_EQ(summerUtc.ToLocalTime().ToIso8601(), "2021-07-15T14:00:00+02:00");
    // An offset reads as the instant, shown in local time.
    const auto parsed = DateTime::ParseIso8601("2021-01-15T08:00:00-04:00");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->Kind(), DateTimeKind::Local);
    // 08:00 at four hours behind UTC is 12:00 UTC, the winter instant above.
    EXPECT_EQ(parsed->ToUniversalTime(), winterUtc);
    // Conversions near the ends of the range clamp instead of failing.
    EXPECT_EQ(DateTime::MaxValue().WithKind(DateTimeKind::Utc).ToLocalTime(), DateTime::MaxValue());
    EXPECT_EQ(DateTime().ToUniversalTime(), DateTime());
}

TEST(DateTimeTest, APinnedClockGivesNowAndTodayUntilItIsLifted) {
    LocalZone zone(CentralEurope);
    // Late enough in the evening that the local date differs from the UTC one: 22:30 plus two
    // hours is 00:30 on the 16th, which Today must follow.
    const DateTime pinned(2021, 7, 15, 22, 30, 0, 0, DateTimeKind::Utc);
    // Whatever kind the clock hands back, "now" is read as UTC.
    DateTime::SetUtcClock([pinned] { return pinned.WithKind(DateTimeKind::Unspecified); });
    EXPECT_EQ(DateTime::UtcNow(), pinned);
    EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::Now(), DateTime(2021, 7, 16, 0, 30));
    EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime::Today(), DateTime(2021, 7, 16));
    EXPECT_EQ(DateTime::Today().Kind(), DateTimeKind::Local);
    // An empty function brings the real clock back. Without this the pinned time would leak into
    // later tests in the same process.
    DateTime::SetUtcClock({});
    EXPECT_NE(DateTime::UtcNow(), pinned);
}

TEST(DateTimeTest, ASetLocalZoneHoldsAllYearUntilTheProcessZoneIsRestored) {
    LocalZone zone(CentralEurope);
    const DateTime summer(2021, 7, 15, 22, 30, 0, 0, DateTimeKind::Utc);
    const DateTime winter(2021, 1, 15, 22, 30, 0, 0, DateTimeKind::Utc);
    // 570 minutes behind UTC is -09:30, an offset with a half hour that whole-hour arithmetic
    // would get wrong. It takes precedence over the zone set above.
    DateTime::SetLocalZone(std::chrono::minutes(-570));
    for (const DateTime& utc : {summer, winter}) {
        const DateTime local = utc.ToLocalTime();
        // Subtraction ignores the kinds, so the difference of the two readings is the offset
        // itself, the same in summer and winter.
        EXPECT_EQ(utc - local, std::chrono::minutes(570));
        EXPECT_EQ(local.ToUniversalTime(), utc);
        EXPECT_EQ(local.ToUniversalTime().Kind(), DateTimeKind::Utc);
    }
    EXPECT_EQ(DateTime(2021, 7, 15, 13, 0, 0, 0, DateTimeKind::Local).ToIso8601(), "2021-07-15T13:00:00-09:30");
    // Clearing the fixed offset uncovers the process zone again, with its summer time: 22:30 UTC
    // becomes 00:30 the next day in July but 23:30 the same day in January.
    DateTime::SetLocalZone(std::nullopt);
    EXPECT_EQ(summer.ToLocalTime(), DateTime(2021, 7, 16, 0, 30));
    EXPECT_EQ(winter.ToLocalTime(), DateTime(2021, 1, 15, 23, 30));
}

}  // namespace
