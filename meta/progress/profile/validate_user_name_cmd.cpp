/*
 * Works on a list of code points with their byte ranges, so trimming and cutting count characters
 * while the result is still taken as a slice of the original bytes. Execute, IsBlank and, through
 * them, IsValid share that one splitting step.
 */
#include "meta/progress/profile/validate_user_name_cmd.h"

#include <optional>
#include <vector>

#include "engine/text/utf8.h"

namespace lexiburst {

namespace {

// The code points Unicode gives the White_Space property.
bool IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

struct CodePoint {
    std::size_t start;
    std::size_t end;
    bool blank;
};

// Malformed bytes count as one character each, never as white space.
std::vector<CodePoint> Split(std::string_view text) {
    std::vector<CodePoint> points;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = pos;
        // DecodeUtf8 moves pos forward, which is what ends the loop.
        const std::optional<char32_t> c = engine::DecodeUtf8(text, pos);
        points.push_back({start, pos, c && IsWhiteSpace(*c)});
    }
    return points;
}

}  // namespace

// Text without any characters counts as blank too.
bool ValidateUserNameCmd::IsBlank(std::string_view text) {
    for (const CodePoint& point : Split(text))
        if (!point.blank) return false;
    return true;
}

std::string ValidateUserNameCmd::Execute(std::string_view name) {
    const std::vector<CodePoint> points = Split(name);
    // The kept range is half open. For two spaces, "Ann" and one space there are 6 points, and the
    // loops leave first at 2 and last at 5.
    std::size_t first = 0, last = points.size();
    while (first < last && points[first].blank) ++first;
    while (last > first && points[last - 1].blank) --last;
    if (first == last) return std::string(name);
    // The limit applies after trimming, so leading blanks use up none of it.
    if (last - first > static_cast<std::size_t>(MaxCharacters)) last = first + MaxCharacters;
    return std::string(name.substr(points[first].start, points[last - 1].end - points[first].start));
}

bool ValidateUserNameCmd::IsValid(std::string_view name) { return !IsBlank(Execute(name)); }

}  // namespace lexiburst
