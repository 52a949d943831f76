/*
 * Splits single lines of the word lists into lower-cased parts, each function working on one line
 * alone and keeping no state between calls.
 */
#include "wordgrid/words/word_list_lines.h"

#include <algorithm>

#include "wordgrid/words/word_text.h"

namespace lexiburst {

// The result lasts only as long as the line's text and until scratch is next changed, so a caller
// that keeps the word must copy it.
std::string_view WordListLines::ParseWord(std::string_view line, std::string& scratch) {
    const std::string_view word = word_text::Trim(line);
    if (word_text::IsLowerAscii(word)) return word;
    scratch = word_text::ToLower(word);
    return scratch;
}

std::optional<WordListLines::Definition> WordListLines::ParseDefinition(std::string_view line) {
    const std::size_t comma = line.find(',');
    if (comma == std::string_view::npos || comma == 0) return std::nullopt;
    const std::string_view word = word_text::Trim(line.substr(0, comma));
    if (word.empty()) return std::nullopt;
    // "Cat, a pet, small" gives "cat" and "a pet, small"; "cat," gives an empty definition.
    return Definition{word_text::ToLower(word), std::string(word_text::Trim(line.substr(comma + 1)))};
}

WordListLines::Labelled WordListLines::ParseLabelled(std::string_view line) {
    Labelled result;
    result.parts = static_cast<int>(std::count(line.begin(), line.end(), ',')) + 1;
    // Past this test there is exactly one comma, so find cannot fail.
    if (result.parts != 2) return result;
    const std::size_t comma = line.find(',');
    result.word = word_text::ToLower(line.substr(0, comma));
    result.label = word_text::ToLower(line.substr(comma + 1));
    return result;
}

}  // namespace lexiburst
