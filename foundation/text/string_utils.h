#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lexiburst {

struct StringUtils {
    // Occurrences of `contains` in `word`, ignoring ASCII case; overlapping
    // ones count ("aa" occurs twice in "aaa"). Throws std::out_of_range for
    // an empty `contains`.
    static int StringContainsAmount(std::string_view word, std::string_view contains);
    // The first character in upper case, the rest unchanged.
    static std::string CapitaliseFirstLetter(std::string_view word);
    // The part after the last "/" (the whole text without one); none for an
    // empty text.
    static std::optional<std::string> ExtractFinalTreeItem(std::string_view tree);
};

}  // namespace lexiburst
