/*
 * Cuts text into lines in one pass over the bytes, cleaning each line's UTF-8 as it is stored.
 */
#include "engine/text/text_lines.h"

#include "engine/text/utf8.h"

namespace engine {

std::string_view StripUtf8Bom(std::string_view text) {
    if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    return text;
}

std::vector<std::string> SplitTextLines(std::string_view text) {
    text = StripUtf8Bom(text);
    std::vector<std::string> lines;
    std::size_t start = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const char c = text[pos];
        if (c == '\n' || c == '\r') {
            lines.push_back(SanitizeUtf8(text.substr(start, pos - start)));
            // CR LF is consumed as one ending, otherwise "a\r\nb" would gain an empty line in the
            // middle.
            pos += (c == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') ? 2 : 1;
            start = pos;
        } else {
            ++pos;
        }
    }
    // Only unterminated text remains here.
    if (start < text.size()) lines.push_back(SanitizeUtf8(text.substr(start)));
    return lines;
}

}  // namespace engine
