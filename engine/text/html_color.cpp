/*
 * Turns colour text into a Color with channels from 0 to 1. A leading "#" sends the rest to the
 * hex reader, and other text is lowered and looked up in a table of names. Text that fits neither
 * gives an empty optional, not an exception.
 */
#include "engine/text/html_color.h"

#include <array>
#include <cstdint>
#include <string>

namespace engine {

namespace {

struct NamedColor {
    std::string_view name;
    std::uint32_t rgb;
};

// Names must be in lower case here, because the lookup compares them exactly with the lowered
// input.
constexpr std::array<NamedColor, 23> kNamedColors{{
    {"black", 0x000000},     {"white", 0xFFFFFF},  {"red", 0xFF0000},    {"lime", 0x00FF00},
    {"blue", 0x0000FF},      {"yellow", 0xFFFF00}, {"cyan", 0x00FFFF},   {"aqua", 0x00FFFF},
    {"magenta", 0xFF00FF},   {"fuchsia", 0xFF00FF}, {"silver", 0xC0C0C0}, {"grey", 0x808080},
    {"gray", 0x808080},      {"maroon", 0x800000}, {"olive", 0x808000},  {"green", 0x008000},
    {"purple", 0x800080},    {"teal", 0x008080},   {"navy", 0x000080},   {"orange", 0xFFA500},
    {"brown", 0xA52A2A},     {"darkblue", 0x00008B}, {"lightblue", 0xADD8E6},
}};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

float Channel(int value) { return static_cast<float>(value) / 255.0f; }

std::optional<Color> ParseHex(std::string_view digits) {
    const std::size_t n = digits.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
    std::array<int, 8> values{};
    for (std::size_t i = 0; i < n; ++i) {
        values[i] = HexDigit(digits[i]);
        if (values[i] < 0) return std::nullopt;
    }
    // Alpha starts at 255, so the three-digit and six-digit forms, which carry no alpha, come out
    // opaque.
    std::array<int, 4> channels{0, 0, 0, 255};
    if (n <= 4) {
        // One digit per channel stands for that digit twice: "F" is "FF".
        for (std::size_t i = 0; i < n; ++i) channels[i] = values[i] * 17;
    } else {
        // Digits pair up as high and low halves, so "80" gives 8 * 16 + 0 = 128.
        for (std::size_t i = 0; i < n / 2; ++i) channels[i] = values[2 * i] * 16 + values[2 * i + 1];
    }
    return Color{Channel(channels[0]), Channel(channels[1]), Channel(channels[2]), Channel(channels[3])};
}

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    for (char& c : lowered) {
        // Only ASCII letters change, whatever the locale. Other bytes stay as they are and match
        // no name.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lowered;
}

}  // namespace

std::optional<Color> ParseHtmlColor(std::string_view text) {
    if (text.empty()) return std::nullopt;
    if (text.front() == '#') return ParseHex(text.substr(1));
    const std::string name = Lowered(text);
    for (const auto& named : kNamedColors) {
        if (named.name == name) {
            return Color{Channel(static_cast<int>((named.rgb >> 16) & 0xFF)),
                                 Channel(static_cast<int>((named.rgb >> 8) & 0xFF)),
                                 Channel(static_cast<int>(named.rgb & 0xFF)), 1.0f};
        }
    }
    return std::nullopt;
}

}  // namespace engine
