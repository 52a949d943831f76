/*
 * Does exact decimal arithmetic on a 64-bit mantissa and a power-of-ten scale. Text enters through
 * Parse, which reduces it to significant digits and a scale before building the number; FromDouble
 * prints the double and sends that text through Parse too. Addition and comparison first bring
 * both operands to the larger scale: addition does so in 64 bits and throws on overflow,
 * comparison in 128 bits so that it cannot overflow.
 */
#include "engine/math/decimal.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/text/invariant_text.h"

namespace engine {

namespace {

// Exponents stay within 0 to MaxScale here; 10^18 still fits 64 bits, 10^19 would not.
constexpr std::int64_t Pow10(int exponent) {
    std::int64_t value = 1;
    for (int i = 0; i < exponent; ++i) value *= 10;
    return value;
}

// The mantissa at a larger scale; throws when it no longer fits.
std::int64_t Rescaled(std::int64_t mantissa, int from, int to) {
    std::int64_t result = 0;
    if (__builtin_mul_overflow(mantissa, Pow10(to - from), &result)) throw std::overflow_error("Decimal overflow");
    return result;
}

// The largest product, about 2^63 * 10^18 or 9.2e36, stays well inside 128 bits.
__int128 Widened(const Decimal& value, int scale) {
    return static_cast<__int128>(value.Mantissa()) * Pow10(scale - value.Scale());
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

Decimal::Decimal(std::int64_t mantissa, int scale) : _mantissa(mantissa), _scale(scale) {
    if (scale < 0 || scale > MaxScale) throw std::out_of_range("Decimal scale out of range: " + std::to_string(scale));
}

std::optional<Decimal> Decimal::Parse(std::string_view text) {
    std::size_t at = 0;
    bool negative = false;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) negative = text[at++] == '-';
    std::string digits;
    int fractionDigits = 0;
    bool anyDigit = false;
    for (; at < text.size() && IsDigit(text[at]); ++at) {
        anyDigit = true;
        // Leading zeros are left out so that digits.size() counts significant digits;
        // fractionDigits still counts those after the point, so "0.05" gives "5" with scale 2.
        if (!digits.empty() || text[at] != '0') digits += text[at];
    }
    if (at < text.size() && text[at] == '.') {
        ++at;
        for (; at < text.size() && IsDigit(text[at]); ++at) {
            anyDigit = true;
            ++fractionDigits;
            if (!digits.empty() || text[at] != '0') digits += text[at];
        }
    }
    if (!anyDigit) return std::nullopt;
    int exponent = 0;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        bool negativeExponent = false;
        if (at < text.size() && (text[at] == '-' || text[at] == '+')) negativeExponent = text[at++] == '-';
        const std::size_t start = at;
        for (; at < text.size() && IsDigit(text[at]); ++at) {
            // Six exponent digits at most, leading zeros included, which keeps the exponent far
            // from int overflow.
            if (at - start >= 6) return std::nullopt;
            exponent = exponent * 10 + (text[at] - '0');
        }
        if (at == start) return std::nullopt;
        if (negativeExponent) exponent = -exponent;
    }
    if (at != text.size()) return std::nullopt;

    // "12.5e3" has digits "125", one fraction digit and exponent 3, so the scale is -2 and the
    // zeros appended below make it 12500 at scale 0.
    long scale = static_cast<long>(fractionDigits) - exponent;
    // Zero fits at any scale, so its scale is clamped rather than refused: "0.00" keeps 2, "0e5"
    // gets 0.
    if (digits.empty()) return Decimal(0, static_cast<int>(std::clamp(scale, 0L, static_cast<long>(MaxScale))));
    // `digits` holds the significant digits (and the zeros of the fraction
    // that follow them); the value is digits / 10^scale.
    if (scale < 0) {
        // Checked before appending, so a huge exponent cannot build a huge string.
        if (digits.size() - scale > 19) return std::nullopt;
        digits.append(static_cast<std::size_t>(-scale), '0');
        scale = 0;
    }
    // Only trailing zeros are given up, so the value stays exact; the first digit is never zero,
    // so the string cannot run empty.
    while ((scale > MaxScale || digits.size() > 19) && scale > 0 && digits.back() == '0') {
        digits.pop_back();
        --scale;
    }
    if (scale > MaxScale || digits.size() > 19) return std::nullopt;
    std::uint64_t magnitude = 0;
    // Nineteen digits at most remain, which fit an unsigned 64-bit integer, so the result needs no
    // check.
    std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
    // The negative range reaches one further, to -2^63.
    const std::uint64_t limit = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + (negative ? 1 : 0);
    if (magnitude > limit) return std::nullopt;
    // Negating while unsigned avoids signed overflow at -2^63.
    const std::int64_t mantissa = negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
    return Decimal(mantissa, static_cast<int>(scale));
}

Decimal Decimal::FromDouble(double value) {
    if (!std::isfinite(value)) throw std::out_of_range("Decimal cannot hold a value that is not finite");
    // Fifteen significant digits, all a double is sure to carry: the binary
    // noise below them goes, so 0.1 + 0.2 summed as doubles gives 0.3.
    char buffer[64];
    // Precision 14 plus the digit before the point makes the fifteen; 0.1 + 0.2 prints as
    // 3.00000000000000e-01 and is trimmed to 3e-01.
    const std::to_chars_result written =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    if (written.ec != std::errc()) throw std::out_of_range("Decimal cannot hold " + FormatInvariant(value));
    std::string_view text(buffer, static_cast<std::size_t>(written.ptr - buffer));
    const std::size_t exponentAt = text.find('e');
    std::string_view digits = text.substr(0, exponentAt);
    // Zeros that end the fraction say nothing: 0.25 keeps scale 2.
    while (digits.back() == '0') digits.remove_suffix(1);
    if (digits.back() == '.') digits.remove_suffix(1);
    const std::string trimmed = std::string(digits) + std::string(text.substr(exponentAt));
    // Fails when the digits reach past MaxScale or the number is too large. 1.23e-17 would need
    // scale 19, so the fixed form below rounds it to mantissa 12 at scale 18; a number too large
    // is refused there again and throws.
    if (auto parsed = Parse(trimmed)) return *parsed;
    // Smaller than the finest scale keeps: the nearest at that scale.
    char fixed[400];
    const std::to_chars_result rounded = std::to_chars(fixed, fixed + sizeof fixed, value, std::chars_format::fixed, MaxScale);
    if (rounded.ec == std::errc()) {
        if (auto parsed = Parse(std::string_view(fixed, static_cast<std::size_t>(rounded.ptr - fixed)))) {
            // Trailing zeros of the rounding carry nothing either.
            std::int64_t mantissa = parsed->Mantissa();
            int scale = parsed->Scale();
            while (scale > 0 && mantissa % 10 == 0) {
                mantissa /= 10;
                --scale;
            }
            return Decimal(mantissa, scale);
        }
    }
    throw std::out_of_range("Decimal cannot hold " + FormatInvariant(value));
}

std::string Decimal::ToString() const {
    const bool negative = _mantissa < 0;
    // Unsigned negation gives the magnitude of the smallest mantissa too, which has no positive
    // counterpart.
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(_mantissa) : static_cast<std::uint64_t>(_mantissa);
    std::string digits = std::to_string(magnitude);
    // Pads so that one digit stands before the point: mantissa 5 at scale 3 becomes "0005", then
    // "0.005".
    if (digits.size() <= static_cast<std::size_t>(_scale)) digits.insert(0, static_cast<std::size_t>(_scale) + 1 - digits.size(), '0');
    if (_scale > 0) digits.insert(digits.size() - static_cast<std::size_t>(_scale), 1, '.');
    return negative ? "-" + digits : digits;
}

double Decimal::ToDouble() const {
    if (_scale == 0) return static_cast<double>(_mantissa);
    // Dividing the mantissa by a power of ten could round twice, once for a large mantissa and
    // again for the quotient.
    return ParseDoubleInvariant(ToString()).value_or(0.0);
}

Decimal operator+(const Decimal& a, const Decimal& b) {
    const int scale = std::max(a._scale, b._scale);
    std::int64_t sum = 0;
    // Overflow can arise in the rescaling or in the sum, and both throw the same error.
    if (__builtin_add_overflow(Rescaled(a._mantissa, a._scale, scale), Rescaled(b._mantissa, b._scale, scale), &sum))
        throw std::overflow_error("Decimal overflow");
    return Decimal(sum, scale);
}

Decimal operator-(const Decimal& a, const Decimal& b) { return a + (-b); }

Decimal Decimal::operator-() const {
    // The smallest mantissa has no positive counterpart in 64 bits.
    if (_mantissa == std::numeric_limits<std::int64_t>::min()) throw std::overflow_error("Decimal overflow");
    return Decimal(-_mantissa, _scale);
}

// 1.5 and 1.50 both widen to 150 at scale 2 and so rank equal; operator== is built on this.
std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
    const int scale = std::max(a._scale, b._scale);
    const __int128 left = Widened(a, scale);
    const __int128 right = Widened(b, scale);
    if (left < right) return std::strong_ordering::less;
    if (left > right) return std::strong_ordering::greater;
    return std::strong_ordering::equal;
}

}  // namespace engine
