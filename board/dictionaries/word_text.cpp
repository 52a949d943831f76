/*
 * Measures, tests, builds, lower-cases and trims UTF-8 text. Nothing is stored between calls.
 * Strings come in as views, and Trim also returns a view, so its result lives only as long as the
 * caller's text. Decoding and encoding go through the engine helpers, while pure ASCII is
 * lower-cased directly.
 */
#include "board/dictionaries/word_text.h"

#include "engine/text/invariant_text.h"

namespace lexiburst::word_text {

std::size_t Utf16Length(std::string_view text) {
    std::size_t length = 0;
    ForEachUnit(text, [&](TrieNode::Key) {
        ++length;
        return true;
    });
    return length;
}

bool IsAscii(std::string_view text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    }
    return true;
}

// Digits, punctuation and the empty string pass too, since only capitals and bytes from 0x80 up
// are refused.
bool IsLowerAscii(std::string_view text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80 || (c >= 'A' && c <= 'Z')) return false;
    }
    return true;
}

void AppendUnits(std::string& out, std::u16string_view units) {
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char16_t unit = units[i];
        if (unit < 0x80) {
            out.push_back(static_cast<char>(unit));
        } else if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
                   units[i + 1] <= 0xDFFF) {
            // A high and a low surrogate join into one code point: 0xD83D 0xDE00 gives 0x10000 +
            // 0xF400 + 0x200 = 0x1F600. The extra step below keeps the low half from also being
            // written as 0xFFFD.
            engine::AppendUtf8(out, 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(units[i + 1]) - 0xDC00));
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            engine::AppendUtf8(out, 0xFFFD);
        } else {
            engine::AppendUtf8(out, unit);
        }
    }
}

std::string ToLower(std::string_view text) {
    if (IsAscii(text)) {
        std::string lower(text);
        for (char& c : lower) {
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        }
        return lower;
    }
    return engine::ToLowerInvariant(text);
}

namespace {

bool IsSpace(char32_t cp) {
    switch (cp) {
        case 0x09: case 0x0A: case 0x0B: case 0x0C: case 0x0D: case 0x20:
        case 0x85: case 0xA0: case 0x1680: case 0x2028: case 0x2029:
        case 0x202F: case 0x205F: case 0x3000:
            return true;
        default:
            return cp >= 0x2000 && cp <= 0x200A;
    }
}

}  // namespace

std::string_view Trim(std::string_view text) {
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t next = begin;
        const auto cp = engine::DecodeUtf8(text, next);
        // Bytes that do not decode end the trimming and stay in the result.
        if (!cp || !IsSpace(*cp)) break;
        begin = next;
    }
    std::size_t end = text.size();
    while (end > begin) {
        // Step back to the first byte of the last code point.
        std::size_t start = end - 1;
        while (start > begin && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80 && end - start < 4) --start;
        std::size_t next = start;
        const auto cp = engine::DecodeUtf8(text, next);
        // The code point must end exactly at the current end; if not, stray continuation bytes
        // follow it and nothing more is cut.
        if (!cp || next != end || !IsSpace(*cp)) break;
        end = start;
    }
    return text.substr(begin, end - begin);
}

}  // namespace lexiburst::word_text
