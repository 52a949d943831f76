#pragma once

#include <string>
#include <string_view>

namespace lexiburst {

struct StringExtensions {
    // Trimmed, every space removed and the common "htps://" typo mended. An
    // empty text comes back unchanged.
    static std::string SanitizeUrl(std::string_view url);
    // The part before the first "-" (the whole text without one).
    static std::string ToShortGuid(std::string_view guid);
};

}  // namespace lexiburst
