#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// An exact decimal number: a signed 64-bit mantissa and a scale, the count of
// digits after the point (mantissa 1999, scale 2 is 19.99). Money and
// revenue figures add up in it without the drift of binary floating point.
// Equal numbers compare equal whatever their scales (1.5 == 1.50); the text
// keeps the scale it was given ("1.50").
class Decimal {
public:
    static constexpr int MaxScale = 18;

    constexpr Decimal() = default;
    // Throws std::out_of_range for a scale outside [0, MaxScale].
    Decimal(std::int64_t mantissa, int scale);
    // Whole numbers convert implicitly, as they do into any number type.
    constexpr Decimal(std::int64_t whole) : _mantissa(whole) {}  // NOLINT: a whole number is a decimal

    // Invariant text: an optional sign, digits, optionally "." and digits,
    // optionally an exponent ("1.5e3"); "." is the separator whatever the
    // locale. Nothing for anything else, or for a number that does not fit.
    static std::optional<Decimal> Parse(std::string_view text);
    // The double rounded to fifteen significant digits, without trailing
    // zeros (0.1 gives 0.1, 0.1 + 0.2 as doubles gives 0.3); what is finer
    // than MaxScale rounds to it. Throws std::out_of_range for a value that
    // does not fit, infinities and NaN.
    static Decimal FromDouble(double value);

    std::int64_t Mantissa() const { return _mantissa; }
    int Scale() const { return _scale; }

    // Invariant text with exactly Scale() digits after the point.
    std::string ToString() const;
    // The nearest double, for code that needs one (vendor reports).
    double ToDouble() const;

    // Exact; the result takes the larger scale. Throws std::overflow_error
    // when the exact result does not fit.
    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b);
    Decimal operator-() const;
    Decimal& operator+=(const Decimal& other) { return *this = *this + other; }
    Decimal& operator-=(const Decimal& other) { return *this = *this - other; }

    friend bool operator==(const Decimal& a, const Decimal& b) { return (a <=> b) == 0; }
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);

private:
    std::int64_t _mantissa = 0;
    int _scale = 0;
};

}  // namespace engine
