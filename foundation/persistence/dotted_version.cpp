/*
 * Splits a text at its dots into integers and compares versions as lists of numbers, so "1.05" and
 * "1.5" are equal.
 */
#include "foundation/persistence/dotted_version.h"

#include <charconv>

namespace lexiburst {

std::optional<std::vector<int>> ParseDottedVersion(std::string_view text) {
    std::vector<int> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = text.find('.', start);
        const std::string_view part = text.substr(start, dot == std::string_view::npos ? text.npos : dot - start);
        // An empty text and a leading, trailing or doubled dot each leave an empty part.
        if (part.empty()) return std::nullopt;
        // std::from_chars would accept a minus sign, so the digits are checked first.
        for (char c : part)
            if (c < '0' || c > '9') return std::nullopt;
        int value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // A number too large for int ends here and rejects the whole text.
        if (error != std::errc{} || end != part.data() + part.size()) return std::nullopt;
        parts.push_back(value);
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    if (parts.size() < 2 || parts.size() > 4) return std::nullopt;
    return parts;
}

bool DottedVersionsDiffer(std::string_view saved, std::string_view running) {
    const auto a = ParseDottedVersion(saved);
    const auto b = ParseDottedVersion(running);
    // A text that does not parse gives false, not a difference.
    return a && b && *a != *b;
}

}  // namespace lexiburst
