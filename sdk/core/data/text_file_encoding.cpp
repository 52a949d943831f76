#include "sdk/core/data/text_file_encoding.h"

#include <cstdint>
#include <optional>

#include "engine/text/utf8.h"

namespace bfn {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool StartsWith(std::string_view bytes, std::string_view prefix) { return bytes.substr(0, prefix.size()) == prefix; }

std::uint32_t Unit(std::string_view bytes, std::size_t at, std::size_t width, bool bigEndian) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < width; ++i) {
        const auto byte = static_cast<std::uint8_t>(bytes[at + (bigEndian ? i : width - 1 - i)]);
        value = (value << 8) | byte;
    }
    return value;
}

std::string DecodeUtf16(std::string_view bytes, bool bigEndian) {
    std::string out;
    std::size_t pos = 0;
    while (pos + 2 <= bytes.size()) {
        const std::uint32_t unit = Unit(bytes, pos, 2, bigEndian);
        pos += 2;
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            if (pos + 2 <= bytes.size()) {
                const std::uint32_t low = Unit(bytes, pos, 2, bigEndian);
                if (low >= 0xDC00 && low <= 0xDFFF) {
                    pos += 2;
                    engine::AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
                    continue;
                }
            }
            engine::AppendUtf8(out, kReplacement);
        } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
            engine::AppendUtf8(out, kReplacement);
        } else {
            engine::AppendUtf8(out, unit);
        }
    }
    if (pos < bytes.size()) engine::AppendUtf8(out, kReplacement);
    return out;
}

std::string DecodeUtf32(std::string_view bytes, bool bigEndian) {
    std::string out;
    std::size_t pos = 0;
    while (pos + 4 <= bytes.size()) {
        const std::uint32_t cp = Unit(bytes, pos, 4, bigEndian);
        pos += 4;
        const bool valid = cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
        engine::AppendUtf8(out, valid ? cp : kReplacement);
    }
    if (pos < bytes.size()) engine::AppendUtf8(out, kReplacement);
    return out;
}

bool IsWhiteSpace(char32_t c) {
    switch (c) {
        case 0x09: case 0x0A: case 0x0B: case 0x0C: case 0x0D: case 0x20:
        case 0x85: case 0xA0: case 0x1680: case 0x2028: case 0x2029:
        case 0x202F: case 0x205F: case 0x3000:
            return true;
        default:
            return c >= 0x2000 && c <= 0x200A;
    }
}

}  // namespace

std::string DecodeTextFileBytes(std::string_view bytes) {
    // UTF-32 LE must be tested before UTF-16 LE: its mark starts with FF FE.
    if (StartsWith(bytes, std::string_view("\xFF\xFE\x00\x00", 4))) return DecodeUtf32(bytes.substr(4), false);
    if (StartsWith(bytes, std::string_view("\x00\x00\xFE\xFF", 4))) return DecodeUtf32(bytes.substr(4), true);
    if (StartsWith(bytes, "\xEF\xBB\xBF")) return engine::SanitizeUtf8(bytes.substr(3));
    if (StartsWith(bytes, "\xFF\xFE")) return DecodeUtf16(bytes.substr(2), false);
    if (StartsWith(bytes, "\xFE\xFF")) return DecodeUtf16(bytes.substr(2), true);
    return engine::SanitizeUtf8(bytes);
}

bool IsNullOrWhiteSpace(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::optional<char32_t> cp = engine::DecodeUtf8(text, pos);
        if (!cp || !IsWhiteSpace(*cp)) return false;
    }
    return true;
}

}  // namespace bfn
