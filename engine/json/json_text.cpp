/*
 * Turns JSON values into text and back. Parsing strips a byte order mark, measures the nesting,
 * and only then hands the text to the library, whose exceptions leave as JsonError.
 */
#include "engine/json/json_text.h"

#include <algorithm>
#include <string>

#include "engine/text/text_lines.h"

namespace engine {

std::string DumpJson(const Json& json, int indent) {
    // Non-ASCII characters are written unescaped, and invalid UTF-8 is replaced instead of making
    // the dump throw.
    return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

bool IsBlankJsonText(std::string_view text) {
    text = StripUtf8Bom(text);
    for (const char c : text)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return false;
    return true;
}

// Counts open brackets outside strings and comments without checking the grammar: "[{}]" gives 2,
// "[][]" gives 1.
std::size_t JsonNestingDepth(std::string_view text) {
    std::size_t depth = 0;
    std::size_t deepest = 0;
    const std::size_t size = text.size();
    for (std::size_t i = 0; i < size; ++i) {
        const char c = text[i];
        if (c == '"') {
            for (++i; i < size && text[i] != '"'; ++i)
                if (text[i] == '\\') ++i;
        } else if (c == '/' && i + 1 < size && text[i + 1] == '/') {
            while (i < size && text[i] != '\n') ++i;
        } else if (c == '/' && i + 1 < size && text[i + 1] == '*') {
            const auto end = text.find("*/", i + 2);
            if (end == std::string_view::npos) break;
            // Leaves i on the closing slash, and the loop's own increment steps past it.
            i = end + 1;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if ((c == ']' || c == '}') && depth > 0) {
            // The guard above keeps a stray closing bracket from wrapping the unsigned depth.
            --depth;
        }
    }
    return deepest;
}

Json ParseJson(std::string_view text) {
    text = StripUtf8Bom(text);
    // Checked before parsing: the parser itself keeps its own stack, but the
    // value it builds is copied recursively as its members grow.
    if (JsonNestingDepth(text) > kMaxJsonDepth)
        throw JsonError("malformed JSON text: nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
    try {
        // The last two arguments make the parser throw on bad input and skip comments.
        return Json::parse(text.begin(), text.end(), nullptr, true, true);
    } catch (const Json::exception& e) {
        throw JsonError(std::string("malformed JSON text: ") + e.what());
    }
}

}  // namespace engine
