/*
 * Maps and compares letter case, and writes and reads numbers, with the same result under any
 * process locale. Case work decodes UTF-8 one code point at a time and applies fixed range rules.
 * Binary numbers go through std::to_chars and std::from_chars, which ignore the locale, while
 * grouped and fixed-point text is built from the digits of an unsigned magnitude.
 */
#include "engine/text/invariant_text.h"

#include <algorithm>
#include <charconv>
#include <system_error>

#include "engine/math/decimal.h"
#include "engine/text/utf8.h"
#include "wordgrid/words/word_text.h"

namespace engine {

namespace {

using lexiburst::word_text::LowerCodePoint;

char32_t UpperCodePoint(char32_t c) {
    if (c < 0x80) return (c >= 'a' && c <= 'z') ? c - 0x20 : c;
    // 0xF7 is the division sign, which sits among the lower-case letters but has no upper-case
    // form.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
    if (c == 0xFF) return 0x178;
    // In these ranges the capital has the even number and its small letter the next odd one, so
    // 0x101 gives 0x100. The next test covers the ranges where the capital is odd, so 0x13A gives
    // 0x139. The gaps leave out code points that do not follow either pairing.
    if ((c >= 0x100 && c <= 0x12F) || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177))
        return (c % 2 == 1) ? c - 1 : c;
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c % 2 == 0) ? c - 1 : c;
    if (c == 0x3AC) return 0x386;
    if (c >= 0x3AD && c <= 0x3AF) return c - 0x25;
    if (c == 0x3CC) return 0x38C;
    if (c == 0x3CD || c == 0x3CE) return c - 0x3F;
    // Final sigma shares the capital of ordinary sigma. Subtracting 0x20 as for its neighbours
    // would give 0x3A2, which is not a letter.
    if (c == 0x3C2) return 0x3A3;
    if ((c >= 0x3B1 && c <= 0x3C1) || (c >= 0x3C3 && c <= 0x3CB)) return c - 0x20;
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;
    return c;
}

// Final sigma folds like sigma, so that words compare equal however written.
char32_t FoldCodePoint(char32_t c) {
    const char32_t lower = LowerCodePoint(c);
    return lower == 0x3C2 ? 0x3C3 : lower;
}

template <typename Map>
std::string MapCase(std::string_view text, Map map) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = pos;
        // DecodeUtf8 moves pos, on failure as well. The loop relies on that to end, and the saved
        // start marks which bytes to copy.
        const auto cp = DecodeUtf8(text, pos);
        if (!cp) {
            out.append(text.substr(start, pos - start));  // invalid bytes pass through untouched
            continue;
        }
        AppendUtf8(out, map(*cp));
    }
    return out;
}

std::string_view TrimBlanks(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

template <typename T>
std::optional<T> ParseNumber(std::string_view text) {
    text = TrimBlanks(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // from_chars takes a minus but no plus, so the plus is removed by hand. Without this test
        // "+-5" would be read as -5.
        if (!text.empty() && (text.front() == '+' || text.front() == '-')) return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so "12abc" parses as 12 with text
    // left over. Comparing the end pointer rejects it.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

template <typename T>
std::string FormatShortest(T value) {
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc()) return {};
    return std::string(buffer, end);
}

}  // namespace

std::string ToLowerInvariant(std::string_view text) { return MapCase(text, LowerCodePoint); }
std::string ToUpperInvariant(std::string_view text) { return MapCase(text, UpperCodePoint); }

// Compares in step without building folded copies. When one text runs out first with no difference
// found, the shorter one sorts first.
int CompareIgnoreCase(std::string_view a, std::string_view b) {
    std::size_t pa = 0;
    std::size_t pb = 0;
    while (pa < a.size() && pb < b.size()) {
        const std::size_t sa = pa;
        const std::size_t sb = pb;
        const auto ca = DecodeUtf8(a, pa);
        const auto cb = DecodeUtf8(b, pb);
        // An invalid byte compares by its value, after every valid code point.
        const char32_t fa = ca ? FoldCodePoint(*ca) : 0x110000 + static_cast<unsigned char>(a[sa]);
        const char32_t fb = cb ? FoldCodePoint(*cb) : 0x110000 + static_cast<unsigned char>(b[sb]);
        if (fa != fb) return fa < fb ? -1 : 1;
    }
    if (pa < a.size()) return 1;
    if (pb < b.size()) return -1;
    return 0;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return CompareIgnoreCase(a, b) == 0; }

std::string FormatInvariant(double value) { return FormatShortest(value); }
std::string FormatInvariant(float value) { return FormatShortest(value); }

std::string FormatGroupedInvariant(std::int64_t value) {
    // The magnitude of the smallest value does not fit a signed 64-bit number.
    const bool negative = value < 0;
    // Subtracting in unsigned arithmetic wraps by rule, so even the smallest value gives its true
    // magnitude of 2^63.
    std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    std::string digits = std::to_string(magnitude);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits left are a multiple of three: 1234567 gets one with 6
        // left and one with 3 left, giving "1,234,567".
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return negative ? "-" + out : out;
}

std::string FormatFixedInvariant(const Decimal& value, int decimals) {
    decimals = std::clamp(decimals, 0, Decimal::MaxScale);
    const bool negative = value.Mantissa() < 0;
    std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(value.Mantissa()) : static_cast<std::uint64_t>(value.Mantissa());
    int scale = value.Scale();
    // Digits beyond the one after the last kept go first; that one decides.
    for (; scale > decimals + 1; --scale) magnitude /= 10;
    if (scale == decimals + 1) {
        magnitude = magnitude / 10 + (magnitude % 10 >= 5 ? 1 : 0);
        --scale;
    }
    const auto fraction = static_cast<std::size_t>(decimals);
    // A value with fewer decimals than wanted gets zeros on the right, so 15 at scale 1 with three
    // decimals becomes "1500" and prints as "1.500".
    std::string digits = std::to_string(magnitude) + std::string(static_cast<std::size_t>(decimals - scale), '0');
    // Zeros on the left ensure a digit before the point: 5 at scale 2 becomes "005" and prints as
    // "0.05".
    if (digits.size() <= fraction) digits = std::string(fraction + 1 - digits.size(), '0') + digits;
    const std::size_t whole = digits.size() - fraction;
    const std::string out = fraction == 0 ? digits : digits.substr(0, whole) + "." + digits.substr(whole);
    // A negative value that rounds to nothing loses its sign, so -0.004 with two decimals gives
    // "0.00".
    const bool zero = out.find_first_not_of("0.") == std::string::npos;
    return negative && !zero ? "-" + out : out;
}
std::optional<double> ParseDoubleInvariant(std::string_view text) { return ParseNumber<double>(text); }
std::optional<float> ParseFloatInvariant(std::string_view text) { return ParseNumber<float>(text); }
std::optional<std::int32_t> ParseInt32Invariant(std::string_view text) { return ParseNumber<std::int32_t>(text); }
std::optional<std::int64_t> ParseInt64Invariant(std::string_view text) { return ParseNumber<std::int64_t>(text); }

}  // namespace engine
