#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Decimal;

// Text operations that never depend on the process locale: case mapping and
// case-insensitive comparison work on UTF-8 code points (ASCII, Latin-1,
// Latin Extended-A, Greek and Cyrillic letters; other code points compare
// exactly), and numbers are written and read with "." as the decimal
// separator whatever std::locale::global or setlocale say.

std::string ToLowerInvariant(std::string_view text);
std::string ToUpperInvariant(std::string_view text);

bool EqualsIgnoreCase(std::string_view a, std::string_view b);
// Negative, zero or positive, comparing case-folded code points in order.
int CompareIgnoreCase(std::string_view a, std::string_view b);

// For ordered containers keyed by text without regard to letter case.
struct IgnoreCaseLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return CompareIgnoreCase(a, b) < 0; }
};

// The shortest text that reads back to the same value ("1.5", "10", "1e+20").
std::string FormatInvariant(double value);
std::string FormatInvariant(float value);

// Whole numbers as the game shows them ("N0"): digits grouped by three with
// "," ("1,500", "-12,000").
std::string FormatGroupedInvariant(std::int64_t value);
// A fixed count of digits after the "." ("0.00" is 2), the last one rounded
// half away from zero (2.345 gives "2.35").
std::string FormatFixedInvariant(const Decimal& value, int decimals);

// The whole text must be the number; surrounding ASCII blanks and a leading
// "+" are accepted. Nothing for anything else, including out-of-range values.
std::optional<double> ParseDoubleInvariant(std::string_view text);
std::optional<float> ParseFloatInvariant(std::string_view text);
std::optional<std::int32_t> ParseInt32Invariant(std::string_view text);
std::optional<std::int64_t> ParseInt64Invariant(std::string_view text);

}  // namespace engine
