#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace bfn {

// The text of the app resource at `path` (no extension), decoded like a text
// file, or nothing when there is none. A path that is absolute or has a ".."
// segment is refused with std::invalid_argument, so nothing outside the
// resource root is ever read.
std::optional<std::string> LoadResourceText(std::string_view path);

}  // namespace bfn
