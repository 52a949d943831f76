#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace lexiburst {

// A version of two to four dot-separated non-negative numbers ("1.4",
// "1.5.0", "2.0.1.7"); nothing for any other text.
std::optional<std::vector<int>> ParseDottedVersion(std::string_view text);

// True only when both texts are dotted versions and they differ ("1.5" and
// "1.5.0" differ, as their number counts do).
bool DottedVersionsDiffer(std::string_view saved, std::string_view running);

}  // namespace lexiburst
