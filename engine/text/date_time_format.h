#pragma once

#include <string>
#include <string_view>

#include "engine/text/date_time.h"

namespace engine {

// Custom date-time patterns: d dd ddd dddd, M MM MMM MMMM, y yy yyy yyyy,
// h hh H HH, m mm, s ss, f… F… (up to 7), t tt, ':' and '/', quoted text
// ('…' or "…"), "\" escapes and a leading "%" for a lone specifier. Other
// characters stand for themselves. Names are English, and numbers never use
// anything but ASCII digits, so texts read the same on every device.
struct DateTimeFormat {
    // Throws std::invalid_argument for a pattern letter it does not know
    // (g, z, K) or an unterminated quote.
    static std::string Format(const DateTime& time, std::string_view format);

    // The text read exactly by the pattern (names in any letter case); the
    // result's kind is unspecified. Fields the pattern lacks default as
    // follows: no date at all gives today's local date, a missing month or day
    // is 1, a missing year is this year. Throws std::invalid_argument when the
    // text does not match.
    static DateTime ParseExact(std::string_view text, std::string_view format);
};

}  // namespace engine
