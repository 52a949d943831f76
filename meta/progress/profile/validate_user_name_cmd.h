#pragma once

#include <string>
#include <string_view>

namespace lexiburst {

// Cleans a name the player typed. Lengths count Unicode code points, so a
// cut never splits a character, and every Unicode white space counts as a
// blank.
struct ValidateUserNameCmd {
    static constexpr int MaxCharacters = 20;

    // Empty or blank text comes back unchanged; anything else is trimmed of
    // surrounding white space and cut to its first MaxCharacters code points.
    static std::string Execute(std::string_view name);
    // Whether the cleaned name has anything but white space.
    static bool IsValid(std::string_view name);
    static bool IsBlank(std::string_view text);
};

}  // namespace lexiburst
