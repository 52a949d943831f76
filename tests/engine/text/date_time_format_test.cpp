/*
 * Writes one fixed instant through many patterns, reads the text back, and checks which texts and
 * patterns are refused. The sample has single-digit fields and seven different fraction digits, so
 * padding and digit order show up in the output.
 */
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/text/date_time.h"
#include "engine/text/date_time_format.h"

namespace {

using engine::DateTime;
using engine::DateTimeFormat;
using engine::DateTimeKind;

// Thursday 2021-03-04 05:06:07.1234567, a UTC reading.
const DateTime kSample = DateTime(2021, 3, 4, 5, 6, 7, 0, DateTimeKind::Utc) + DateTime::Ticks(1'234'567);

TEST(DateTimeFormatTest, PatternsWriteEveryField) {
    struct Case {
        const char* pattern;
        const char* text;
    };
    // Repeating a letter selects the form: d is the bare day, dd pads it, ddd and dddd name the
    // weekday. Quotes and the backslash copy letters literally, and % lets a single letter stand
    // as a pattern of its own.
    const Case cases[] = {
        {"d dd ddd dddd", "4 04 Thu Thursday"},
        {"M MM MMM MMMM", "3 03 Mar March"},
        {"y yy yyyy", "21 21 2021"},
        {"h hh H HH t tt", "5 05 5 05 A AM"},
        {"m mm s ss", "6 06 7 07"},
        {"f ff fffffff", "1 12 1234567"},
        {"HH:mm:ss.FFFFFFF", "05:06:07.1234567"},
        {"'day' d \\d \"of\" MMMM", "day 4 d of March"},
        {"%d", "4"},
    };
    for (const auto& c : cases) EXPECT_EQ(DateTimeFormat::Format(kSample, c.pattern), c.text) << c.pattern;
    // Trailing zeros of an F fraction go, and so does a dot left alone.
    EXPECT_EQ(DateTimeFormat::Format(DateTime(2021, 3, 4, 17, 6, 7), "hh:mm:ss.FFF tt"), "05:06:07 PM");
}

TEST(DateTimeFormatTest, ExactParsingReadsWhatThePatternWrites) {
    for (const char* pattern : {"yyyy-MM-dd HH:mm:ss.fffffff", "dddd d MMMM yyyy hh:mm:ss.FFFFFFF tt"}) {
        const std::string text = DateTimeFormat::Format(kSample, pattern);
        const DateTime back = DateTimeFormat::ParseExact(text, pattern);
        EXPECT_EQ(back, kSample) << pattern;
        // The patterns carry no zone, so the Utc kind is lost; equality ignores the kind, which is
        // why it is checked separately.
        EXPECT_EQ(back.Kind(), DateTimeKind::Unspecified) << pattern;
    }
    EXPECT_EQ(DateTimeFormat::ParseExact("12:30 am", "hh:mm tt").Hour(), 0);
    // Two-digit years split between 49 and 50: up to 49 they fall in the 2000s, from 50 in the
    // 1900s.
    EXPECT_EQ(DateTimeFormat::ParseExact("49", "yy").Year(), 2049);
    EXPECT_EQ(DateTimeFormat::ParseExact("50", "yy").Year(), 1950);
}

TEST(DateTimeFormatTest, TextsOutsideTheCalendarOrThePatternAreRefused) {
    // In order: a year below 1, a 29 February outside a leap year, a month one digit short of MM,
    // and text left over after the pattern.
    for (const char* text : {"0000-01-01", "2021-02-29", "2021-1-01", "2021-01-01x"})
        EXPECT_THROW(DateTimeFormat::ParseExact(text, "yyyy-MM-dd"), std::invalid_argument) << text;
    EXPECT_THROW(DateTimeFormat::ParseExact("13:00 PM", "hh:mm tt"), std::invalid_argument);
    EXPECT_THROW(DateTimeFormat::Format(kSample, "'open"), std::invalid_argument);
    // Eight digits are one more than a tick of 100 ns can supply.
    EXPECT_THROW(DateTimeFormat::Format(kSample, "ffffffff"), std::invalid_argument);
}

}  // namespace
