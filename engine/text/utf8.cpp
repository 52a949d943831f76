/*
 * Decodes, writes, repairs and escapes UTF-8. The last two loops rely on DecodeUtf8 moving the
 * position even when it returns nothing.
 */
#include "engine/text/utf8.h"

#include "wordgrid/words/word_text.h"

namespace engine {

// One reader and writer of UTF-8 for the whole tree: the word-grid library
// (which stands on the standard library alone) keeps it.
std::optional<char32_t> DecodeUtf8(std::string_view text, std::size_t& pos) {
    return lexiburst::word_text::DecodeUtf8(text, pos);
}

void AppendUtf8(std::string& out, char32_t cp) { lexiburst::word_text::AppendUtf8(out, cp); }

std::string SanitizeUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = pos;
        if (DecodeUtf8(text, pos)) {
            // Valid sequences are copied as their original bytes. Each failed decode gives one
            // replacement character.
            out.append(text.substr(start, pos - start));
        } else {
            AppendUtf8(out, 0xFFFD);
        }
    }
    return out;
}

std::string EscapeForLog(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = pos;
        const auto codePoint = DecodeUtf8(text, pos);
        // Covers the controls below 0x20, DELETE, and the block from 0x80 to 0x9F, so a line feed
        // in the text cannot start a new log line.
        const bool control = codePoint && (*codePoint < 0x20 || (*codePoint >= 0x7F && *codePoint < 0xA0));
        if (codePoint && !control) {
            out.append(text.substr(start, pos - start));
            continue;
        }
        // Escapes the source bytes, not the code point: U+0085 comes out as "\xc2\x85".
        for (std::size_t i = start; i < pos; ++i) {
            const auto byte = static_cast<unsigned char>(text[i]);
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        }
    }
    return out;
}

}  // namespace engine
