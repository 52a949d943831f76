#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "wordgrid/trie/trie_node.h"

namespace lexiburst::word_text {

// Words are UTF-8 text; the trie keys them by UTF-16 code units, and a
// word's length is its count of those units (for a-z words, its bytes).
// The word-grid code stands on the standard library alone, so it reads and
// writes UTF-8 itself; the engine's text functions use these same two.

// Reads the code point that starts at text[pos] and moves pos past it;
// nothing for a malformed sequence, and pos moves by one byte.
std::optional<char32_t> DecodeUtf8(std::string_view text, std::size_t& pos);
void AppendUtf8(std::string& out, char32_t codePoint);

// The lower case of the capitals a word list may hold (ASCII, Latin-1, Latin
// Extended-A, Greek and Cyrillic); every other code point stays as it is.
// The engine's invariant lower case is this one too.
char32_t LowerCodePoint(char32_t codePoint);

// Calls visit(TrieNode::Key) for each UTF-16 code unit of the text, in order,
// until visit returns false; returns whether every unit was visited. A
// malformed byte counts as U+FFFD.
template <typename Visit>
bool ForEachUnit(std::string_view text, Visit visit) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        const auto byte = static_cast<unsigned char>(text[pos]);
        if (byte < 0x80) {
            ++pos;
            if (!visit(static_cast<TrieNode::Key>(byte))) return false;
            continue;
        }
        const char32_t cp = DecodeUtf8(text, pos).value_or(U'\uFFFD');
        if (cp < 0x10000) {
            if (!visit(static_cast<TrieNode::Key>(cp))) return false;
        } else {
            const char32_t v = cp - 0x10000;
            if (!visit(static_cast<TrieNode::Key>(0xD800 + (v >> 10)))) return false;
            if (!visit(static_cast<TrieNode::Key>(0xDC00 + (v & 0x3FF)))) return false;
        }
    }
    return true;
}

std::size_t Utf16Length(std::string_view text);

bool IsAscii(std::string_view text);
// ASCII without capital letters: lower-casing would not change it.
bool IsLowerAscii(std::string_view text);

// Appends UTF-16 code units as UTF-8; a lone surrogate becomes U+FFFD.
void AppendUnits(std::string& out, std::u16string_view units);

// Culture-invariant lower case (a Turkish locale never changes "I").
std::string ToLower(std::string_view text);

// The text without leading and trailing white space (ASCII blanks and the
// Unicode space characters).
std::string_view Trim(std::string_view text);

}  // namespace lexiburst::word_text
