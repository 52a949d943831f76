#pragma once

#include <string>
#include <string_view>

namespace bfn {

// The text of a file's bytes as UTF-8: a leading byte-order mark selects
// UTF-8, UTF-16 or UTF-32 (little or big endian) and is dropped; without one
// the bytes are UTF-8. Malformed sequences become U+FFFD.
std::string DecodeTextFileBytes(std::string_view bytes);

// True for text that is empty or holds only white space (ASCII blanks, tabs,
// line ends and the Unicode space separators).
bool IsNullOrWhiteSpace(std::string_view text);

}  // namespace bfn
