#include "sdk/core/deep_links/deep_link_info.h"

#include <cstdint>
#include <optional>
#include <stdexcept>

#include "engine/text/utf8.h"

namespace bfn {

namespace {

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

[[noreturn]] void Invalid(std::string_view url, const char* reason) {
    throw std::invalid_argument("Invalid deep link '" + std::string(url) + "': " + reason);
}

// The length of a scheme ("myapp") that starts the text and is followed by
// ":", or 0.
std::size_t SchemeLength(std::string_view url) {
    if (url.empty() || !IsAsciiLetter(url[0])) return 0;
    std::size_t i = 1;
    while (i < url.size() && (IsAsciiLetter(url[i]) || IsAsciiDigit(url[i]) || url[i] == '+' || url[i] == '-' ||
                              url[i] == '.'))
        ++i;
    return i < url.size() && url[i] == ':' ? i : 0;
}

void AppendUtf8(std::string& out, std::uint32_t codePoint) {
    if (codePoint == 0 || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) codePoint = 0xFFFD;
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

// The code point a character entity ("amp", "#38", "#x26") stands for.
std::optional<std::uint32_t> EntityValue(std::string_view entity) {
    if (entity == "amp") return '&';
    if (entity == "lt") return '<';
    if (entity == "gt") return '>';
    if (entity == "quot") return '"';
    if (entity == "apos") return '\'';
    if (entity.size() < 2 || entity[0] != '#') return std::nullopt;
    const bool hex = entity[1] == 'x' || entity[1] == 'X';
    const std::string_view digits = entity.substr(hex ? 2 : 1);
    if (digits.empty() || digits.size() > 8) return std::nullopt;
    std::uint32_t value = 0;
    for (const char c : digits) {
        const int digit = hex ? HexValue(c) : (IsAsciiDigit(c) ? c - '0' : -1);
        if (digit < 0) return std::nullopt;
        value = value * (hex ? 16 : 10) + static_cast<std::uint32_t>(digit);
    }
    return value;
}

// Entities it does not know are kept as written.
std::string DecodeEntities(std::string_view text) {
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '&') {
            const std::size_t end = text.find(';', i + 1);
            if (end != std::string_view::npos && end - i <= 12) {
                if (const auto value = EntityValue(text.substr(i + 1, end - i - 1))) {
                    AppendUtf8(out, *value);
                    i = end + 1;
                    continue;
                }
            }
        }
        out += text[i++];
    }
    return out;
}

// "%" sequences that are not two hexadecimal digits are kept as written;
// bytes that do not make UTF-8 become U+FFFD.
std::string PercentDecode(std::string_view text) {
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            bytes += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
            bytes += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else {
            bytes += text[i];
        }
    }
    return engine::SanitizeUtf8(bytes);
}

}  // namespace

DeepLinkInfo::DeepLinkInfo(std::string_view url) : _url(url) {
    for (const char c : url)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) Invalid(url, "control characters are not allowed");
    const std::size_t schemeLength = SchemeLength(url);
    if (schemeLength == 0) Invalid(url, "not an absolute URL");

    const std::size_t fragmentAt = url.find('#');
    const std::string_view withoutFragment = url.substr(0, fragmentAt);
    const std::size_t queryAt = withoutFragment.find('?');
    const std::string_view beforeQuery = withoutFragment.substr(0, queryAt);

    std::string_view rest = beforeQuery.substr(schemeLength + 1);
    if (rest.substr(0, 2) == "//") {
        rest.remove_prefix(2);
        const std::size_t pathAt = rest.find('/');
        const std::string_view authority = rest.substr(0, pathAt);
        if (authority.empty()) Invalid(url, "no authority");
        _pathUrl = std::string(url.substr(0, schemeLength)) + "://" + std::string(rest);
    } else {
        if (rest.empty()) Invalid(url, "nothing after the scheme");
        _pathUrl = std::string(beforeQuery);
    }

    if (queryAt == std::string_view::npos) return;
    const std::string query = DecodeEntities(withoutFragment.substr(queryAt + 1));
    std::size_t start = 0;
    while (start <= query.size()) {
        std::size_t end = query.find('&', start);
        if (end == std::string::npos) end = query.size();
        const std::string_view part = std::string_view(query).substr(start, end - start);
        start = end + 1;
        if (part.empty()) continue;
        const std::size_t equalsAt = part.find('=');
        std::string name = PercentDecode(part.substr(0, equalsAt));
        std::string value = equalsAt == std::string_view::npos ? std::string() : PercentDecode(part.substr(equalsAt + 1));
        const auto [it, inserted] = _queryParameters.try_emplace(std::move(name), value);
        if (!inserted) it->second += "," + value;
    }
}

}  // namespace bfn
