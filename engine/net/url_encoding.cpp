/*
 * Percent-encodes text and decodes it again. Encode and Decode do the work byte by byte; the
 * public functions only choose how a blank is treated and, when encoding, which bytes stay as they
 * are. No state is kept between calls and no input is refused.
 */
#include "engine/net/url_encoding.h"

namespace engine {

namespace {

constexpr char HexDigits[] = "0123456789ABCDEF";

bool IsAlphaNumeric(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

template <typename KeepFn>
std::string Encode(std::string_view text, bool blankAsPlus, KeepFn keep) {
    std::string out;
    out.reserve(text.size() * 3 / 2);
    for (const char ch : text) {
        // A plain char may be negative for non-ASCII bytes; `c >> 4` would then index outside
        // HexDigits.
        const auto c = static_cast<unsigned char>(ch);
        if (keep(c)) {
            out += ch;
        } else if (c == ' ' && blankAsPlus) {
            out += '+';
        } else {
            // High half first: '/' is 0x2F and becomes "%2F".
            out += '%';
            out += HexDigits[c >> 4];
            out += HexDigits[c & 0x0F];
        }
    }
    return out;
}

std::string Decode(std::string_view text, bool plusAsBlank) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+' && plusAsBlank) {
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
            out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            // Skips the two digits; the loop's own ++i skips the "%". So "%41b" gives 'A' and goes
            // on at 'b', and "%4" at the end is copied unchanged.
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

std::string FormUrlEncode(std::string_view text) {
    return Encode(text, true, [](unsigned char c) { return IsAlphaNumeric(c) || c == '*' || c == '-' || c == '.' || c == '_'; });
}

std::string FormUrlDecode(std::string_view text) { return Decode(text, true); }

std::string EscapeDataString(std::string_view text) {
    return Encode(text, false, [](unsigned char c) { return IsAlphaNumeric(c) || c == '-' || c == '.' || c == '_' || c == '~'; });
}

std::string UnescapeDataString(std::string_view text) { return Decode(text, false); }

}  // namespace engine
