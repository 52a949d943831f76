/*
 * Tidies URLs by trimming blanks, dropping inner spaces and mending one misspelt scheme, and cuts
 * GUIDs down to their first group.
 */
#include "foundation/text/string_extensions.h"

#include <exception>

#include "engine/core/log.h"

namespace lexiburst {

std::string StringExtensions::SanitizeUrl(std::string_view url) {
    if (url.empty()) return std::string(url);
    try {
        static constexpr std::string_view kBlanks = " \t\n\r\f\v";
        const auto first = url.find_first_not_of(kBlanks);
        if (first == std::string_view::npos) return {};
        const auto last = url.find_last_not_of(kBlanks);
        std::string result;
        for (char c : url.substr(first, last - first + 1)) {
            if (c != ' ') result.push_back(c);
        }
        static constexpr std::string_view kTypo = "htps://";
        static constexpr std::string_view kScheme = "https://";
        // The search resumes after the inserted scheme.
        for (auto at = result.find(kTypo); at != std::string::npos; at = result.find(kTypo, at + kScheme.size())) {
            result.replace(at, kTypo.size(), kScheme);
        }
        return result;
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("[StringExtensions][SanitizeUrl] -> ") + error.what());
        return std::string(url);
    }
}

std::string StringExtensions::ToShortGuid(std::string_view guid) {
    // Without a dash, find gives npos and the whole text is returned; "1a2b-3c" gives "1a2b".
    return std::string(guid.substr(0, guid.find('-')));
}

}  // namespace lexiburst
