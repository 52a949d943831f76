/*
 * Checks an exact decimal number made of a signed 64-bit mantissa and a count of decimal places. A
 * table of texts drives the parser, and the other tests cover arithmetic, comparison, overflow,
 * conversion from double and JSON. Equality ignores the scale, so where the digits themselves
 * matter the tests compare the written text instead.
 */
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/json/json.h"
#include "engine/math/decimal.h"
#include "engine/math/decimal_json.h"

namespace {

using engine::Decimal;
using engine::Json;

struct ParseCase {
    // Becomes part of the generated test's name, so it must be unique and hold no spaces or
    // punctuation.
    std::string name;
    std::string text;
    std::optional<std::string> written;  // none: refused
};

// GoogleTest finds this by argument lookup and prints the case's name instead of its raw bytes.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }

class DecimalParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(DecimalParseTest, ReadsInvariantTextAndWritesItsOwnDigits) {
    const auto& c = GetParam();
    const auto parsed = Decimal::Parse(c.text);
    // Stops the test on a mismatch, so both optionals hold a value inside the branch below.
    ASSERT_EQ(parsed.has_value(), c.written.has_value()) << c.text;
    if (parsed) {
        EXPECT_EQ(parsed->ToString(), *c.written);
    }
}

// An exponent moves the point: "15e-3" is mantissa 15 with 3 places, 0.015. At most 18 places fit.
// Surplus zeros are dropped to reach that, but a nonzero 19th digit is refused, not rounded.
INSTANTIATE_TEST_SUITE_P(
    Cases, DecimalParseTest,
    ::testing::Values(ParseCase{"Whole", "42", "42"}, ParseCase{"Negative", "-19.99", "-19.99"},
                      ParseCase{"TrailingZerosKept", "1.50", "1.50"}, ParseCase{"LeadingPoint", ".5", "0.5"},
                      ParseCase{"PlusSign", "+7", "7"}, ParseCase{"Zero", "0.000", "0.000"},
                      ParseCase{"Exponent", "1.25e2", "125"}, ParseCase{"NegativeExponent", "15e-3", "0.015"},
                      ParseCase{"LargestMantissa", "9223372036854775807", "9223372036854775807"},
                      ParseCase{"SmallestMantissa", "-9223372036854775808", "-9223372036854775808"},
                      ParseCase{"MantissaTooLarge", "9223372036854775808", std::nullopt},
                      ParseCase{"ExtraZerosDropped", "0.1000000000000000000000", "0.100000000000000000"},
                      ParseCase{"TooManyDigits", "0.1234567890123456789", std::nullopt},
                      ParseCase{"Comma", "1,5", std::nullopt}, ParseCase{"Empty", "", std::nullopt},
                      ParseCase{"Blank", " 1", std::nullopt}, ParseCase{"OnlyPoint", ".", std::nullopt},
                      ParseCase{"HugeExponent", "1e999999999", std::nullopt}),
    [](const auto& info) { return info.param.name; });

TEST(DecimalTest, AddsExactlyWhereDoublesDrift) {
    Decimal sum;
    // Decimal(1, 1) is 0.1; ten of them make mantissa 10 with one place, which equals 1 but is
    // written "1.0".
    for (int i = 0; i < 10; ++i) sum += Decimal(1, 1);
    EXPECT_EQ(sum, Decimal(1));
    EXPECT_EQ(sum.ToString(), "1.0");
    EXPECT_EQ((Decimal(1999, 2) + Decimal(1, 3)).ToString(), "19.991");
    EXPECT_EQ((Decimal(5) - Decimal(75, 1)).ToString(), "-2.5");
}

TEST(DecimalTest, ComparesByValueWhateverTheScale) {
    EXPECT_EQ(Decimal(15, 1), Decimal(150, 2));
    EXPECT_LT(Decimal(-1), Decimal(1, 18));
    // Bringing these two to one scale would multiply the maximum by 10^18, far past 64 bits, so
    // the comparison has to cope with that.
    EXPECT_GT(Decimal(std::numeric_limits<std::int64_t>::max()), Decimal(std::numeric_limits<std::int64_t>::max(), 18));
    EXPECT_LT(Decimal(std::numeric_limits<std::int64_t>::min()), Decimal(std::numeric_limits<std::int64_t>::min(), 1));
}

TEST(DecimalTest, RefusesWhatDoesNotFit) {
    EXPECT_THROW(Decimal(std::numeric_limits<std::int64_t>::max()) + Decimal(1), std::overflow_error);
    // Each operand fits, but the sum needs two places, and a tenth of the maximum times 100 does
    // not fit.
    EXPECT_THROW(Decimal(std::numeric_limits<std::int64_t>::max() / 10, 0) + Decimal(1, 2), std::overflow_error);
    // The smallest 64-bit integer has no positive counterpart.
    EXPECT_THROW(-Decimal(std::numeric_limits<std::int64_t>::min()), std::overflow_error);
    EXPECT_THROW(Decimal(1, 19), std::out_of_range);
    EXPECT_THROW(Decimal::FromDouble(std::numeric_limits<double>::infinity()), std::out_of_range);
    EXPECT_THROW(Decimal::FromDouble(1e300), std::out_of_range);
}

TEST(DecimalTest, DoublesBothWays) {
    EXPECT_EQ(Decimal::FromDouble(0.1).ToString(), "0.1");
    EXPECT_EQ(Decimal::FromDouble(-2.75).ToString(), "-2.75");
    EXPECT_EQ(Decimal::FromDouble(1e-25), Decimal(0));
    // The double sum is 0.30000000000000004; keeping 15 significant digits gives 0.3, and one
    // third stops after fifteen 3s.
    EXPECT_EQ(Decimal::FromDouble(0.1 + 0.2).ToString(), "0.3");
    EXPECT_EQ(Decimal::FromDouble(1.0 / 3.0).ToString(), "0.333333333333333");
    EXPECT_EQ(Decimal::FromDouble(1.25e-5).ToString(), "0.0000125");
    EXPECT_EQ(Decimal(1999, 2).ToDouble(), 19.99);
}

TEST(DecimalTest, JsonKeepsTheNumbersDigits) {
    EXPECT_EQ(engine::FromJson<Decimal>(engine::ParseJson("0.35")).ToString(), "0.35");
    EXPECT_EQ(engine::FromJson<Decimal>(engine::ParseJson("-9223372036854775808")).ToString(), "-9223372036854775808");
    EXPECT_EQ(engine::DumpJson(engine::ToJson(Decimal(123456789012345, 4))), "12345678901.2345");
    EXPECT_EQ(engine::DumpJson(engine::ToJson(Decimal(42))), "42");
    EXPECT_EQ(engine::DumpJson(engine::ToJson(*Decimal::Parse("0.07"))), "0.07");
    // A JSON string is refused even when its text is a number.
    EXPECT_THROW(engine::FromJson<Decimal>(Json("1.5")), engine::JsonError);
    // This fits an unsigned 64-bit integer but not the signed mantissa.
    EXPECT_THROW(engine::FromJson<Decimal>(engine::ParseJson("18446744073709551615")), engine::JsonError);
}

}  // namespace
