/*
 * Cuts a text into lines in one pass, with a length test deciding which pieces are kept.
 */
#include "meta/levels/level_pack_lines.h"

namespace lexiburst {

namespace {

template <typename Keep>
std::vector<std::string> Split(std::string_view text, Keep keep) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        if (keep(i - start)) lines.emplace_back(text.substr(start, i - start));
        // A "\r\n" pair is one break: without this step "a\r\nb" would give an empty piece between
        // "a" and "b".
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    // The piece after the last break; an empty text yields one empty piece when empties are kept.
    if (keep(text.size() - start)) lines.emplace_back(text.substr(start));
    return lines;
}

}  // namespace

std::vector<std::string> SplitLevelPackLines(std::string_view text) {
    return Split(text, [](std::size_t) { return true; });
}

std::vector<std::string> SplitLevelPackLinesDroppingEmpty(std::string_view text) {
    return Split(text, [](std::size_t length) { return length > 0; });
}

}  // namespace lexiburst
