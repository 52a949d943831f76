#include "foundation/text/string_utils.h"

#include <cctype>
#include <stdexcept>

namespace lexiburst {

namespace {

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

}  // namespace

int StringUtils::StringContainsAmount(std::string_view word, std::string_view contains) {
    if (contains.empty()) throw std::out_of_range("The searched text must not be empty");
    const std::string haystack = ToLower(word);
    const std::string needle = ToLower(contains);
    int count = 0;
    for (std::size_t at = haystack.find(needle); at != std::string::npos; at = haystack.find(needle, at + 1)) {
        ++count;
    }
    return count;
}

std::string StringUtils::CapitaliseFirstLetter(std::string_view word) {
    std::string result(word);
    if (!result.empty()) result[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(result[0])));
    return result;
}

std::optional<std::string> StringUtils::ExtractFinalTreeItem(std::string_view tree) {
    if (tree.empty()) return std::nullopt;
    const auto slash = tree.rfind('/');
    return std::string(slash == std::string_view::npos ? tree : tree.substr(slash + 1));
}

}  // namespace lexiburst
