#pragma once

#include <string>
#include <string_view>

namespace engine {

// application/x-www-form-urlencoded: letters, digits and "*-._" stay, a
// blank becomes "+", every other UTF-8 byte becomes "%XX" (upper-case hex).
std::string FormUrlEncode(std::string_view text);
// "+" reads as a blank and "%XX" as its byte; a "%" not followed by two hex
// digits is kept as it is.
std::string FormUrlDecode(std::string_view text);

// RFC 3986 data escaping: only the unreserved characters (letters, digits
// and "-._~") stay, a blank becomes "%20".
std::string EscapeDataString(std::string_view text);
// "%XX" reads as its byte; "+" stays "+"; broken escapes are kept as they are.
std::string UnescapeDataString(std::string_view text);

}  // namespace engine
