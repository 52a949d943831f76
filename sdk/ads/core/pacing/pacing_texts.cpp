/*
 * Turns numbers and dates into text for pacing logs and the check event, diverting non-finite
 * numbers to fixed words before the invariant formatter sees them.
 */
#include "sdk/ads/core/pacing/pacing_texts.h"

#include <cmath>
#include <cstdio>

#include "engine/text/invariant_text.h"

namespace bfn {

namespace {

// Call only with non-finite values: a finite one would also come out as an infinity.
template <typename T>
std::string Special(T value) {
    if (std::isnan(value)) return "NaN";
    return value > 0 ? "Infinity" : "-Infinity";
}

}  // namespace

std::string PacingTexts::Number(double value) {
    return std::isfinite(value) ? engine::FormatInvariant(value) : Special(value);
}

std::string PacingTexts::Number(float value) {
    return std::isfinite(value) ? engine::FormatInvariant(value) : Special(value);
}

std::string PacingTexts::GeneralDateTime(const engine::DateTime& utc) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", utc.Month(), utc.Day(), utc.Year(), utc.Hour(),
                  utc.Minute(), utc.Second());
    return text;
}

}  // namespace bfn
