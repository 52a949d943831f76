/*
 * Verifies text helpers whose results must not depend on the process locale: case mapping,
 * caseless ordering, number formatting and parsing, line splitting and UTF-8 decoding. Inputs are
 * written as raw UTF-8 bytes, so the expected results do not depend on how the compiler reads the
 * source. The number test changes the global locales and restores them itself.
 */
#include <clocale>
#include <locale>
#include <map>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "engine/math/decimal.h"
#include "engine/text/invariant_text.h"
#include "engine/text/text_lines.h"
#include "engine/text/utf8.h"

namespace {

TEST(InvariantTextTest, CaseMappingCoversAccentedGreekAndCyrillicLetters) {
    struct Case {
        const char* upper;
        const char* lower;
    };
    // Some literals are split before a letter such as D because a hex escape takes in every hex
    // digit that follows it.
    const Case cases[] = {
        {"HELLO", "hello"},
        {"\xC3\x89T\xC3\x89", "\xC3\xA9t\xC3\xA9"},                 // ÉTÉ / été
        {"\xC5\x81\xC3\x93" "D\xC5\xB9", "\xC5\x82\xC3\xB3" "d\xC5\xBA"},  // ŁÓDŹ / łódź
        {"\xCE\xA3\xCE\x9F\xCE\xA6", "\xCF\x83\xCE\xBF\xCF\x86"},   // ΣΟΦ / σοφ
        {"\xD0\x9C\xD0\x98\xD0\xA0", "\xD0\xBC\xD0\xB8\xD1\x80"},   // МИР / мир
        {"A1-_", "a1-_"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::ToLowerInvariant(c.upper), c.lower) << c.upper;
        EXPECT_EQ(engine::ToUpperInvariant(c.lower), c.upper) << c.lower;
        EXPECT_TRUE(engine::EqualsIgnoreCase(c.upper, c.lower)) << c.upper;
    }
    // Letters without a simple mapping, and malformed bytes, pass through.
    EXPECT_EQ(engine::ToUpperInvariant("stra\xC3\x9F" "e"), "STRA\xC3\x9F" "E");
    EXPECT_EQ(engine::ToLowerInvariant("A\xFF" "B"), "a\xFF" "b");
}

TEST(InvariantTextTest, CompareIgnoreCaseOrdersByFoldedCodePoints) {
    EXPECT_EQ(engine::CompareIgnoreCase("alpha", "ALPHA"), 0);
    EXPECT_LT(engine::CompareIgnoreCase("alpha", "Beta"), 0);
    EXPECT_GT(engine::CompareIgnoreCase("beta", "ALPHA"), 0);
    // A text that is a prefix of another sorts before it.
    EXPECT_LT(engine::CompareIgnoreCase("rc", "RC1"), 0);
    std::map<std::string, int, engine::IgnoreCaseLess> map;
    map["Content-Type"] = 1;
    EXPECT_EQ(map.count("content-type"), 1u);
}

TEST(InvariantTextTest, NumbersUseAPointWhateverTheLocale) {
    struct CommaDecimal : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    // The locale owns the new facet and deletes it with its last reference, so there is no delete
    // here. The returned locale is kept for restoring.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    // Copied into a string because the next setlocale call may overwrite the buffer this pointer
    // refers to.
    const std::string previousC = std::setlocale(LC_NUMERIC, nullptr);
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");  // where installed; the C++ locale above is always in force

    EXPECT_EQ(engine::FormatInvariant(1.5), "1.5");
    // The float needs its own shortest form; widened to double first it would print as
    // 0.10000000149011612.
    EXPECT_EQ(engine::FormatInvariant(0.1f), "0.1");
    EXPECT_EQ(engine::FormatInvariant(10.0), "10");
    EXPECT_EQ(engine::ParseDoubleInvariant("1.5"), 1.5);
    EXPECT_EQ(engine::ParseDoubleInvariant(" +2.25 "), 2.25);
    EXPECT_EQ(engine::ParseFloatInvariant("7.5"), 7.5f);
    EXPECT_FALSE(engine::ParseDoubleInvariant("1,5"));
    EXPECT_FALSE(engine::ParseDoubleInvariant(""));
    EXPECT_FALSE(engine::ParseDoubleInvariant("1.5x"));
    EXPECT_FALSE(engine::ParseDoubleInvariant("+-1"));
    EXPECT_EQ(engine::ParseInt32Invariant("-42"), -42);
    // Above the int32 maximum of 2,147,483,647: the result is empty, not wrapped or clamped.
    EXPECT_FALSE(engine::ParseInt32Invariant("3000000000"));
    EXPECT_EQ(engine::ParseInt64Invariant("3000000000"), 3000000000LL);

    // Both locales are process-wide and would affect later tests. The checks above use EXPECT,
    // which does not leave the function, so a failed one still gets here.
    std::setlocale(LC_NUMERIC, previousC.c_str());
    std::locale::global(previous);
}

TEST(TextLinesTest, SplitsOnEveryLineEndAndDropsTheByteOrderMark) {
    EXPECT_EQ(engine::SplitTextLines("\xEF\xBB\xBF" "one\ntwo\r\nthree\rfour"),
              (std::vector<std::string>{"one", "two", "three", "four"}));
    // A blank line in the middle is kept, but the final line end closes the last line and does not
    // open another.
    EXPECT_EQ(engine::SplitTextLines("a\n\nb\n"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(engine::SplitTextLines(""), std::vector<std::string>{});
    EXPECT_EQ(engine::SplitTextLines("\r\n"), std::vector<std::string>{""});
    // The lead byte lacks its continuation byte, so it is replaced by U+FFFD.
    EXPECT_EQ(engine::SplitTextLines("bad\xC3\n"), std::vector<std::string>{"bad\xEF\xBF\xBD"});
}

TEST(Utf8Test, RejectsOverlongSurrogateAndTruncatedForms) {
    // In order: an overlong slash, a surrogate, a three-byte form cut short, a code point above
    // U+10FFFF, and a lone continuation byte.
    for (const std::string bad : {"\xC0\xAF", "\xED\xA0\x80", "\xE2\x82", "\xF4\x90\x80\x80", "\x80"}) {
        std::size_t pos = 0;
        EXPECT_FALSE(engine::DecodeUtf8(bad, pos));
        // A failed decode still moves on by one byte, so a loop over malformed text makes
        // progress.
        EXPECT_EQ(pos, 1u);
    }
    std::size_t pos = 0;
    EXPECT_EQ(engine::DecodeUtf8("\xF0\x9F\x98\x80", pos), U'\U0001F600');
    EXPECT_EQ(pos, 4u);
}

TEST(InvariantNumberFormsTest, GroupedWholeNumbersAndFixedDecimals) {
    // The smallest int64 has no positive counterpart, so negating it before grouping would
    // overflow.
    const struct {
        std::int64_t value;
        const char* text;
    } grouped[] = {{0, "0"}, {999, "999"}, {1000, "1,000"}, {1500, "1,500"}, {-1234567, "-1,234,567"},
                   {std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"}};
    for (const auto& g : grouped) EXPECT_EQ(engine::FormatGroupedInvariant(g.value), g.text) << g.value;

    // The second constructor argument counts decimals, so Decimal(2345, 3) is 2.345. Halves round
    // away from zero: 2.345 gives 2.35 and -2.345 gives -2.35. A negative value that rounds to
    // zero loses its sign, and 99.999 carries over to 100.00.
    const struct {
        engine::Decimal value;
        int decimals;
        const char* text;
    } fixed[] = {{engine::Decimal(199, 2), 2, "1.99"},    {engine::Decimal(5), 2, "5.00"},       {engine::Decimal(2345, 3), 2, "2.35"},
                 {engine::Decimal(2344, 3), 2, "2.34"},   {engine::Decimal(-2345, 3), 2, "-2.35"}, {engine::Decimal(5, 3), 2, "0.01"},
                 {engine::Decimal(-4, 3), 2, "0.00"},     {engine::Decimal(15, 1), 0, "2"},       {engine::Decimal(99999, 3), 2, "100.00"}};
    for (const auto& f : fixed) EXPECT_EQ(engine::FormatFixedInvariant(f.value, f.decimals), f.text) << f.value.ToString();
}

}  // namespace
