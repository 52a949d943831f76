#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Splits UTF-8 text into lines the way a text reader does: a leading
// byte-order mark is dropped, LF, CR LF and a lone CR each end a line, the
// last line needs no terminator, and a final terminator adds no empty line.
// Malformed UTF-8 bytes become U+FFFD.
std::vector<std::string> SplitTextLines(std::string_view text);

// The text without a leading UTF-8 byte-order mark.
std::string_view StripUtf8Bom(std::string_view text);

}  // namespace engine
