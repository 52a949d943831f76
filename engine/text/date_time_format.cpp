/*
 * Formats a DateTime by a pattern and reads one back from text by the same pattern language.
 * Format and ParseExact both walk the pattern with an index, measure the run of equal characters
 * at it, and let the letter and the run length pick the field. Format appends to a string as it
 * goes. ParseExact moves a Reader through the text in step with the pattern, gathers the fields,
 * and combines and checks them only after the pattern ends. Bad patterns and mismatched text both
 * surface as std::invalid_argument.
 */
#include "engine/text/date_time_format.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <optional>
#include <stdexcept>

namespace engine {

namespace {

constexpr std::array<std::string_view, 12> kMonthNames = {"January", "February", "March",     "April",
                                                          "May",     "June",     "July",      "August",
                                                          "September", "October", "November", "December"};
constexpr std::array<std::string_view, 12> kMonthAbbreviations = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr std::array<std::string_view, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 7> kDayAbbreviations = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

// Length of the run of one character starting at `at`, which must lie inside the pattern. For
// "yyyy-MM" at 0 it is 4. The run length is what separates "M" from "MMMM".
int RepeatCount(std::string_view format, std::size_t at) {
    std::size_t end = at;
    while (end < format.size() && format[end] == format[at]) ++end;
    return static_cast<int>(end - at);
}

// Being noreturn, it lets the switch cases that call it stand without a break.
[[noreturn]] void Unsupported(char letter) {
    throw std::invalid_argument(std::string("Unsupported date-time pattern letter '") + letter + "'");
}

// Reads the quoted literal starting at format[at] (the quote itself);
// returns the text and moves `at` past the closing quote.
std::string QuotedLiteral(std::string_view format, std::size_t& at) {
    const char quote = format[at++];
    std::string literal;
    while (at < format.size() && format[at] != quote) {
        // A backslash takes the next character as it is, so a literal can hold its own quote
        // character. One at the very end has nothing to escape, and the unterminated check below
        // then throws.
        if (format[at] == '\\' && at + 1 < format.size()) ++at;
        literal.push_back(format[at++]);
    }
    if (at >= format.size()) throw std::invalid_argument("Unterminated quote in date-time pattern");
    ++at;
    return literal;
}

// The width is a minimum that never cuts digits, and the sign does not count towards it: 7 at
// width 2 gives "07", -5 at width 3 gives "-005".
void AppendPadded(std::string& out, std::int64_t value, int width) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (value < 0) out.push_back('-');
    for (int i = static_cast<int>(digits.size()); i < width; ++i) out.push_back('0');
    out += digits;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The casts matter: std::tolower is undefined for negative values, which a plain char can
        // hold for bytes above 0x7F.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// A forward-only cursor over the text being parsed. It holds views, so the text and the pattern
// must outlive it. _pos never passes the end of the text, which Name and Literal need for their
// subtraction and substr. The pattern is kept only to be quoted by Fail.
class Reader {
public:
    Reader(std::string_view text, std::string_view format) : _text(text), _format(format) {}

    [[noreturn]] void Fail() const {
        throw std::invalid_argument("The text \"" + std::string(_text) + "\" does not match the date-time format \"" +
                                    std::string(_format) + "\"");
    }

    bool AtEnd() const { return _pos >= _text.size(); }

    // Exactly `count` digits, or 1 to 2 digits when count is 1.
    int Digits(int count) {
        // A single pattern letter accepts both "7" and "07", while a longer run demands its exact
        // width. That is how a pattern such as "yyyyMMdd" can split digits that have no
        // separators.
        const int minDigits = count == 1 ? 1 : count;
        const int maxDigits = count == 1 ? 2 : count;
        int read = 0;
        std::int64_t value = 0;
        while (read < maxDigits && _pos < _text.size() && std::isdigit(static_cast<unsigned char>(_text[_pos]))) {
            value = value * 10 + (_text[_pos] - '0');
            ++_pos;
            ++read;
        }
        // The upper limit keeps the cast to int in range when a long run of "y" asks for ten
        // digits or more.
        if (read < minDigits || value > 999'999'999) Fail();
        return static_cast<int>(value);
    }

    // Up to `maxDigits` digits as 100 ns ticks; at least `minDigits`.
    std::int64_t Fraction(int minDigits, int maxDigits) {
        int read = 0;
        std::int64_t value = 0;
        std::int64_t scale = DateTime::TicksPerSecond;
        while (read < maxDigits && _pos < _text.size() && std::isdigit(static_cast<unsigned char>(_text[_pos]))) {
            // Each digit is worth a tenth of the one before it, so the digits count from the left:
            // "25" gives 2 * 1,000,000 + 5 * 100,000 = 2,500,000 ticks, a quarter of a second.
            // Callers keep maxDigits at 7 or less, since an eighth digit would have a scale of 0.
            scale /= 10;
            value += (_text[_pos] - '0') * scale;
            ++_pos;
            ++read;
        }
        if (read < minDigits) Fail();
        return value;
    }

    // The index of the longest name that the text continues with.
    template <std::size_t N>
    int Name(const std::array<std::string_view, N>& names) {
        int best = -1;
        std::size_t bestLength = 0;
        for (std::size_t i = 0; i < N; ++i) {
            const auto& name = names[i];
            // The length is tested before the substr so that a name longer than the remaining text
            // is skipped. Only a strictly longer match replaces the best one, so the first of two
            // equal names wins.
            if (name.size() > bestLength && _text.size() - _pos >= name.size() &&
                EqualsIgnoreCase(_text.substr(_pos, name.size()), name)) {
                best = static_cast<int>(i);
                bestLength = name.size();
            }
        }
        if (best < 0) Fail();
        _pos += bestLength;
        return best;
    }

    void Literal(std::string_view literal) {
        // Near the end of the text substr returns fewer characters, so a cut-off literal compares
        // unequal and fails. Unlike names, literals must match in letter case.
        if (_text.substr(_pos, literal.size()) != literal) Fail();
        _pos += literal.size();
    }

    char Next() {
        if (AtEnd()) Fail();
        return _text[_pos++];
    }

private:
    std::string_view _text;
    std::string_view _format;
    std::size_t _pos = 0;
};

// Format writes only the year modulo 100 for "y" and "yy", so the century has to be chosen here:
// 49 gives 2049 and 50 gives 1950. A year outside that span does not survive a round trip through
// two digits.
int TwoDigitYear(int year) {
    // Two-digit years fall in 1950 to 2049.
    return year <= 49 ? 2000 + year : 1900 + year;
}

}  // namespace

std::string DateTimeFormat::Format(const DateTime& time, std::string_view format) {
    std::string out;
    std::size_t at = 0;
    while (at < format.size()) {
        const char c = format[at];
        const int n = RepeatCount(format, at);
        switch (c) {
            case 'd':
                // Runs of one or two letters give the number, three the short name, four or more
                // the full name. DayOfWeek indexes the tables directly, so 0 must mean Sunday.
                if (n <= 2) AppendPadded(out, time.Day(), n);
                else out += (n == 3 ? kDayAbbreviations : kDayNames)[time.DayOfWeek()];
                at += n;
                break;
            case 'M':
                if (n <= 2) AppendPadded(out, time.Month(), n);
                else out += (n == 3 ? kMonthAbbreviations : kMonthNames)[time.Month() - 1];
                at += n;
                break;
            case 'y':
                // For 2007, "y" gives "7", "yy" gives "07" and "yyyy" gives "2007".
                AppendPadded(out, n <= 2 ? time.Year() % 100 : time.Year(), n);
                at += n;
                break;
            case 'h': {
                // Hours 0 and 12 both show as 12 on a twelve-hour clock, and 15 shows as 3.
                const int hour12 = time.Hour() % 12 == 0 ? 12 : time.Hour() % 12;
                AppendPadded(out, hour12, n > 2 ? 2 : n);
                at += n;
                break;
            }
            case 'H':
                AppendPadded(out, time.Hour(), n > 2 ? 2 : n);
                at += n;
                break;
            case 'm':
                AppendPadded(out, time.Minute(), n > 2 ? 2 : n);
                at += n;
                break;
            case 's':
                AppendPadded(out, time.Second(), n > 2 ? 2 : n);
                at += n;
                break;
            case 'f':
            case 'F': {
                if (n > 7) throw std::invalid_argument("A date-time fraction has at most 7 digits");
                std::string digits;
                // All seven digits are written first, so that leading zeros survive, and then cut
                // to the wanted count without rounding: 1,239,999 ticks under "fff" give "123".
                AppendPadded(digits, time.TicksValue() % DateTime::TicksPerSecond, 7);
                digits.resize(static_cast<std::size_t>(n));
                if (c == 'F') {
                    while (!digits.empty() && digits.back() == '0') digits.pop_back();
                    // When "F" leaves no digits, a point written just before it goes too, so
                    // "ss.FFF" at exactly five seconds gives "05" and not "05.".
                    if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
                }
                out += digits;
                at += n;
                break;
            }
            case 't': {
                const char* marker = time.Hour() < 12 ? "AM" : "PM";
                out += n == 1 ? std::string(1, marker[0]) : std::string(marker);
                at += n;
                break;
            }
            case 'g':
            case 'z':
            case 'K':
                Unsupported(c);
            case '\'':
            case '"':
                // QuotedLiteral moves the index itself, so the run length is not used here. Two
                // quotes in a row are an empty literal.
                out += QuotedLiteral(format, at);
                break;
            case '\\':
                if (at + 1 < format.size()) out.push_back(format[at + 1]);
                at += 2;
                break;
            case '%':
                // The percent sign writes nothing. The specifier after it is handled on the next
                // turn of the loop.
                ++at;
                break;
            default:
                out.push_back(c);
                ++at;
                break;
        }
    }
    return out;
}

DateTime DateTimeFormat::ParseExact(std::string_view text, std::string_view format) {
    Reader reader(text, format);
    // Optional, because a field the pattern never mentions must be told apart from one that was
    // read.
    std::optional<int> year, month, day, dayOfWeek;
    int hour = 0, minute = 0, second = 0;
    std::int64_t fraction = 0;
    std::optional<bool> pm;
    bool twelveHour = false;

    std::size_t at = 0;
    while (at < format.size()) {
        const char c = format[at];
        const int n = RepeatCount(format, at);
        switch (c) {
            case 'd':
                if (n <= 2) day = reader.Digits(n);
                else dayOfWeek = n == 3 ? reader.Name(kDayAbbreviations) : reader.Name(kDayNames);
                at += n;
                break;
            case 'M':
                if (n <= 2) month = reader.Digits(n);
                else month = 1 + (n == 3 ? reader.Name(kMonthAbbreviations) : reader.Name(kMonthNames));
                at += n;
                break;
            case 'y':
                year = n <= 2 ? TwoDigitYear(reader.Digits(n)) : reader.Digits(n);
                at += n;
                break;
            case 'h':
                hour = reader.Digits(n > 2 ? 2 : n);
                // Remembered because the pattern may put the AM/PM marker before or after the
                // hour. The conversion to 24 hours therefore waits until the whole pattern has
                // been read.
                twelveHour = true;
                at += n;
                break;
            case 'H':
                hour = reader.Digits(n > 2 ? 2 : n);
                at += n;
                break;
            case 'm':
                minute = reader.Digits(n > 2 ? 2 : n);
                at += n;
                break;
            case 's':
                second = reader.Digits(n > 2 ? 2 : n);
                at += n;
                break;
            case 'f':
            case 'F':
                if (n > 7) throw std::invalid_argument("A date-time fraction has at most 7 digits");
                // "f" demands exactly n digits, while "F" takes from none up to n, matching the
                // trailing zeros that Format drops.
                fraction = reader.Fraction(c == 'f' ? n : 0, n);
                at += n;
                break;
            case 't': {
                const char first = static_cast<char>(std::toupper(static_cast<unsigned char>(reader.Next())));
                if (first != 'A' && first != 'P') reader.Fail();
                // A single "t" reads just the A or P. A longer run reads two characters, and the
                // second must be an M.
                if (n > 1 && std::toupper(static_cast<unsigned char>(reader.Next())) != 'M') reader.Fail();
                pm = first == 'P';
                at += n;
                break;
            }
            case 'g':
            case 'z':
            case 'K':
                Unsupported(c);
            case '\'':
            case '"':
                reader.Literal(QuotedLiteral(format, at));
                break;
            case '\\':
                // An escape at the end of the pattern has no character to match, so it fails.
                if (at + 1 >= format.size()) reader.Fail();
                reader.Literal(format.substr(at + 1, 1));
                at += 2;
                break;
            case '%':
                ++at;
                break;
            default:
                reader.Literal(format.substr(at, 1));
                ++at;
                break;
        }
    }
    // Text left over after the pattern is a mismatch, so a valid beginning alone is not enough.
    if (!reader.AtEnd()) reader.Fail();

    if (pm.has_value() || twelveHour) {
        if (twelveHour && (hour < 1 || hour > 12)) reader.Fail();
        if (pm.has_value()) {
            if (hour > 12) reader.Fail();
            // 3 PM becomes 15 and 12 AM becomes 0, while 12 PM stays 12.
            if (*pm && hour < 12) hour += 12;
            if (!*pm && hour == 12) hour = 0;
        }
    }

    if (!year && !month && !day) {
        const DateTime today = DateTime::Today();
        year = today.Year();
        month = today.Month();
        day = today.Day();
    } else {
        if (!year) year = DateTime::Today().Year();
        if (!month) month = 1;
        if (!day) day = 1;
    }

    DateTime result;
    try {
        // An out_of_range thrown while the value is built is turned into the same invalid_argument
        // as any other mismatch, so callers have one exception type to handle for text that does
        // not fit.
        result = DateTime(*year, *month, *day, hour, minute, second) + DateTime::Ticks(fraction);
    } catch (const std::out_of_range&) {
        reader.Fail();
    }
    // A day name never chooses the date, it only has to agree with it. With a pattern of "dddd"
    // alone, the text must name today's weekday.
    if (dayOfWeek && result.DayOfWeek() != *dayOfWeek) reader.Fail();
    return result;
}

}  // namespace engine
