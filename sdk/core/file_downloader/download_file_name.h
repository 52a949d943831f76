#pragma once

#include <string>
#include <string_view>

namespace bfn::download_file_name {

// The name a URL's file is kept under: the 64 upper-case hexadecimal digits
// of the SHA-256 of the URL's bytes, plus the extension of the URL's path
// part (query and fragment do not count) when the URL text has one. A URL
// whose text has an extension only in its query ends in a bare ".".
std::string For(std::string_view url);

// The extension of the URL's path part, with its ".", or empty.
std::string PathExtension(std::string_view url);

}  // namespace bfn::download_file_name
