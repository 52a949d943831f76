/*
 * Splits a UTF-8 name into code points, then walks them once with a small state machine whose
 * state tells what came before the current character, and so whether a "_" is due. The key is the
 * resulting text without its leading underscores.
 */
#include "sdk/core/serialization/no_leading_underscore_snake_case_naming_strategy.h"

#include <optional>
#include <vector>

#include "engine/text/invariant_text.h"
#include "engine/text/utf8.h"

namespace bfn {

namespace {

// Start holds at the beginning and right after a "_", where no separator is added; NewWord means a
// blank was seen and its "_" is still owed.
enum class SnakeCaseState { Start, Lower, Upper, NewWord };

// One code point of the name, with the case facts the rule needs. Bytes that
// are not valid UTF-8 are kept as they are and count as "other" characters.
struct NameChar {
    std::string text;
    std::string lower;
    bool upper = false;
};

std::vector<NameChar> SplitName(std::string_view name) {
    std::vector<NameChar> chars;
    std::size_t pos = 0;
    while (pos < name.size()) {
        const std::size_t start = pos;
        // The loop can end only if decoding moves pos forward, also for bytes that do not decode.
        const std::optional<char32_t> cp = engine::DecodeUtf8(name, pos);
        NameChar c;
        c.text = std::string(name.substr(start, pos - start));
        if (cp) {
            c.lower = engine::ToLowerInvariant(c.text);
            // A digit equals its own lower case and so is no capital; the second test leaves out a
            // character whose upper case is yet another one.
            c.upper = c.lower != c.text && engine::ToUpperInvariant(c.text) == c.text;
        } else {
            c.lower = c.text;
        }
        chars.push_back(std::move(c));
    }
    return chars;
}

}  // namespace

std::string ToSnakeCase(std::string_view name) {
    const std::vector<NameChar> chars = SplitName(name);
    std::string out;
    out.reserve(name.size() + 4);
    SnakeCaseState state = SnakeCaseState::Start;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const NameChar& c = chars[i];
        if (c.text == " ") {
            // The "_" waits for the next word, so blanks at either end leave none there and
            // several in a row give one.
            if (state != SnakeCaseState::Start) state = SnakeCaseState::NewWord;
        } else if (c.upper) {
            switch (state) {
                case SnakeCaseState::Upper: {
                    const bool hasNext = i + 1 < chars.size();
                    if (i > 0 && hasNext) {
                        const NameChar& next = chars[i + 1];
                        // "XMLHttp" becomes "xml_http", as only the H has a non-capital after it;
                        // "ID2" becomes "i_d2".
                        if (!next.upper && next.text != "_") out += '_';
                    }
                    break;
                }
                case SnakeCaseState::Lower:
                case SnakeCaseState::NewWord:
                    out += '_';
                    break;
                case SnakeCaseState::Start:
                    break;
            }
            out += c.lower;
            state = SnakeCaseState::Upper;
        } else if (c.text == "_") {
            out += '_';
            state = SnakeCaseState::Start;
        } else {
            if (state == SnakeCaseState::NewWord) out += '_';
            out += c.text;
            state = SnakeCaseState::Lower;
        }
    }
    return out;
}

std::string NoLeadingUnderscoreSnakeCaseNamingStrategy::ResolvePropertyName(std::string_view name) {
    std::string key = ToSnakeCase(name);
    // A name that is empty or only underscores gives an empty key.
    const std::size_t first = key.find_first_not_of('_');
    return first == std::string::npos ? std::string() : key.substr(first);
}

}  // namespace bfn
