#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Reads the code point that starts at text[pos] and moves pos past it.
// Malformed input (a stray continuation byte, an overlong form, a surrogate,
// a truncated sequence, a value above U+10FFFF) gives nothing and moves pos
// by one byte, so a caller can always make progress.
std::optional<char32_t> DecodeUtf8(std::string_view text, std::size_t& pos);

void AppendUtf8(std::string& out, char32_t codePoint);

// The text with every malformed byte replaced by U+FFFD.
std::string SanitizeUtf8(std::string_view text);

// The text as it may be shown in a log or on a terminal: control characters
// and malformed bytes become \xNN, so bytes read from a bad file can neither
// move the cursor, ring the bell nor break the log's lines.
std::string EscapeForLog(std::string_view text);

}  // namespace engine
