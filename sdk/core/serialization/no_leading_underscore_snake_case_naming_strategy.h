#pragma once

#include <string>
#include <string_view>

namespace bfn {

// Turns a record's field name into its JSON key: snake case, then every
// leading "_" removed, so `_installDate` is stored as "install_date".
struct NoLeadingUnderscoreSnakeCaseNamingStrategy {
    static std::string ResolvePropertyName(std::string_view name);
};

// Snake case of a name: a run of capitals stays one word, and its last
// capital starts a new word when a lower-case letter follows; digits count
// as lower case; blanks separate words.
std::string ToSnakeCase(std::string_view name);

}  // namespace bfn
