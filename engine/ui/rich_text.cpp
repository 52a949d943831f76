/*
 * Turns marked-up text into a flat list of characters, each carrying the whole style in force
 * where it stands. ParseRichText() decodes the text, looks for tags and hands them to Parser,
 * which holds the current style and one stack per kind of tag. A tag that Parser turns down stays
 * visible: its '<' is emitted as a character and scanning goes on right after it. Source indices
 * count decoded code points, not bytes. Finish() comes last, because it closes open links and
 * moves the result out.
 */
#include "engine/ui/rich_text.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/text/html_color.h"
#include "engine/text/invariant_text.h"
#include "engine/text/utf8.h"

namespace engine {

namespace {

// Sub and superscripts shrink the size in force and move off the baseline
// by a part of it.
constexpr float kScriptScale = 0.5f;
constexpr float kSuperscriptRise = 0.4f;
constexpr float kSubscriptDrop = 0.15f;
// Sizes beyond this are taken as this, so that no authored number can
// overflow the layout's arithmetic or the glyph rasteriser.
constexpr float kMaxSize = 10000.0f;
// A '<' with no '>' this close is not a tag.
constexpr std::size_t kMaxTagLength = 128;

// The values index _stacks and _refused, so kKindCount must stay last. "sub" and "sup" share
// kScript, which lets either closing tag end the other.
enum Kind {
    kColor, kAlpha, kSize, kBold, kItalic, kUnderline, kStrike, kScript, kVOffset, kLink, kGradient, kKindCount
};

struct Tag {
    bool closing = false;
    std::string name;  // lower case
    // Absent without an '=', but present and empty for "link=". Only an absent value makes Open()
    // refuse a tag that needs one.
    std::optional<std::string> value;
};

// Changes ASCII letters only, so the result does not depend on the locale.
std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// Trims outside the quotes and keeps blanks inside them. Quotes go only as a matching pair; a lone
// one stays part of the value.
std::string_view Unquote(std::string_view text) {
    text = Trim(text);
    if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') && text.back() == text.front())
        text = text.substr(1, text.size() - 2);
    return text;
}

Tag ReadTag(std::string_view inside) {
    // No blanks around the name: "a < b > c" holds no tag.
    Tag tag;
    if (!inside.empty() && inside.front() == '/') {
        tag.closing = true;
        inside.remove_prefix(1);
    }
    // Done before the split at '=', so "size=20/" has the value 20.
    if (!tag.closing && !inside.empty() && inside.back() == '/') inside.remove_suffix(1);  // <br/>
    const std::size_t eq = inside.find('=');
    // Without an '=', eq is npos and substr takes the whole text as the name.
    tag.name = Lower(inside.substr(0, eq));
    if (eq != std::string_view::npos) tag.value = std::string(Unquote(inside.substr(eq + 1)));
    return tag;
}

// "br" and "noparse" are absent on purpose: Apply() and ParseRichText() handle them before this
// lookup matters.
std::optional<Kind> KindOf(const std::string& name) {
    static const std::array<std::pair<std::string_view, Kind>, 12> kNames{{
        {"color", kColor}, {"alpha", kAlpha}, {"size", kSize}, {"b", kBold}, {"i", kItalic}, {"u", kUnderline},
        {"s", kStrike}, {"sub", kScript}, {"sup", kScript}, {"voffset", kVOffset}, {"link", kLink},
        {"gradient", kGradient},
    }};
    for (const auto& [n, kind] : kNames)
        if (n == name) return kind;
    return std::nullopt;
}

// One entry of a tag's stack: the style in force before the tag opened.
struct Level {
    RichTextStyle style;
};

// Holds the state of one parse. Each open tag has an entry on the stack of its kind, so tags may
// close in a different order from the one they opened in.
class Parser {
public:
    // _fontSize stays the base that em and percent sizes refer to, while _style.size follows the
    // tags.
    explicit Parser(float fontSize) : _fontSize(fontSize) { _style.size = fontSize; }

    void Character(char32_t c, int source) { _out.characters.push_back({c, source, _style}); }

    // False when the tag is not one of ours, or must show as text.
    bool Apply(const Tag& tag) {
        // The line break takes its source index from SetSource(), which must therefore be called
        // before Apply(). A closing "br" is no known kind and shows as text.
        if (tag.name == "br" && !tag.closing) {
            Character(U'\n', _source);
            return true;
        }
        const auto kind = KindOf(tag.name);
        if (!kind) return false;
        return tag.closing ? Close(*kind) : Open(*kind, tag);
    }

    void SetSource(int source) { _source = source; }

    // Links still open at the end of the text run to its last character.
    ParsedRichText Finish() {
        for (const int link : _openLinks) CloseLink(link);
        return std::move(_out);
    }

private:
    // Counts open tags across all kinds, so the depth limit applies to their total.
    int Depth() const {
        std::size_t depth = 0;
        for (const auto& stack : _stacks) depth += stack.size();
        return static_cast<int>(depth);
    }

    bool Open(Kind kind, const Tag& tag) {
        const bool needsValue =
            kind == kColor || kind == kAlpha || kind == kSize || kind == kVOffset || kind == kGradient;
        if (needsValue && !tag.value) return false;
        if (Depth() >= kRichTextMaxDepth) {
            // Remembers the refusal so that Close() also shows a matching closing tag as text.
            // Without the count, that closing tag would end an outer tag of the same kind that was
            // accepted.
            ++_refused[kind];
            return false;
        }
        // Edits a copy, since _style must still hold the old values when it is pushed below. A
        // value that cannot be read leaves the copy as it was, yet the tag is still consumed and
        // pushed, so its closing tag finds its own entry.
        RichTextStyle next = _style;
        switch (kind) {
            case kColor:
                if (auto c = ParseHtmlColor(*tag.value)) next.color = *c;
                break;
            case kAlpha:
                if (auto a = ReadAlpha(*tag.value)) next.alpha = *a;
                break;
            case kSize:
                if (auto s = ReadSize(*tag.value)) next.size = std::clamp(*s, 0.0f, kMaxSize);
                break;
            // Adds to the offset in force, so nested offsets accumulate; the clamp bounds the sum.
            case kVOffset:
                if (auto v = ReadOffset(*tag.value))
                    next.verticalOffset = std::clamp(_style.verticalOffset + *v, -kMaxSize, kMaxSize);
                break;
            case kBold: next.styles |= FontStyleBold; break;
            case kItalic: next.styles |= FontStyleItalic; break;
            case kUnderline: next.styles |= FontStyleUnderline; break;
            case kStrike: next.styles |= FontStyleStrikethrough; break;
            case kScript:
            {
                const bool superscript = tag.name == "sup";
                next.styles |= superscript ? FontStyleSuperscript : FontStyleSubscript;
                // Both the shift and the new size use the size outside the tag. At size 40 a
                // superscript rises by 16, a subscript drops by 6, and either is drawn at 20.
                next.verticalOffset += _style.size * (superscript ? kSuperscriptRise : -kSubscriptDrop);
                next.size = _style.size * kScriptScale;
                break;
            }
            case kGradient: next.gradient = *tag.value; break;
            case kLink:
                next.linkIndex = static_cast<int>(_out.links.size());
                // The count is 0 until CloseLink() fills it in. The index, unlike a pointer, stays
                // valid when the vector grows.
                _out.links.push_back({tag.value.value_or(""), static_cast<int>(_out.characters.size()), 0});
                _openLinks.push_back(next.linkIndex);
                break;
            case kKindCount: break;
        }
        _stacks[kind].push_back({_style});
        _style = next;
        return true;
    }

    bool Close(Kind kind) {
        // Refused tags count as the innermost ones, so their closing tags are used up before the
        // stack is touched.
        if (_refused[kind] > 0) {
            --_refused[kind];
            return false;
        }
        auto& stack = _stacks[kind];
        // Returning true makes the caller swallow the stray tag instead of printing it.
        if (stack.empty()) return true;  // nothing to close: dropped
        // Only this tag's part of the style goes back; tags closed out of
        // order leave the others as they are.
        const RichTextStyle before = stack.back().style;
        stack.pop_back();
        switch (kind) {
            case kColor: _style.color = before.color; break;
            case kAlpha: _style.alpha = before.alpha; break;
            case kSize: _style.size = before.size; break;
            case kVOffset: _style.verticalOffset = before.verticalOffset; break;
            case kGradient: _style.gradient = before.gradient; break;
            case kBold: Restore(FontStyleBold, before); break;
            case kItalic: Restore(FontStyleItalic, before); break;
            case kUnderline: Restore(FontStyleUnderline, before); break;
            case kStrike: Restore(FontStyleStrikethrough, before); break;
            case kScript:
                // Both flags go back because the entry does not record which of the two tags
                // opened it.
                Restore(FontStyleSubscript, before);
                Restore(FontStyleSuperscript, before);
                _style.size = before.size;
                _style.verticalOffset = before.verticalOffset;
                break;
            case kLink:
                // _openLinks grows and shrinks together with the link stack, so its last entry is
                // the link being closed.
                if (!_openLinks.empty()) {
                    CloseLink(_openLinks.back());
                    _openLinks.pop_back();
                }
                _style.linkIndex = before.linkIndex;
                break;
            case kKindCount: break;
        }
        return true;
    }

    // Puts one flag back to its earlier state instead of just clearing it: after the inner of two
    // nested "b" tags closes, the text is still bold.
    void Restore(FontStyles flag, const RichTextStyle& before) {
        _style.styles = (_style.styles & ~static_cast<std::uint32_t>(flag)) | (before.styles & flag);
    }

    // Counts the characters emitted since the link opened, so those of a nested link belong to the
    // outer one as well.
    void CloseLink(int link) {
        auto& entry = _out.links[static_cast<std::size_t>(link)];
        entry.characterCount = static_cast<int>(_out.characters.size()) - entry.firstCharacterIndex;
    }

    static std::optional<float> ReadAlpha(const std::string& value) {
        if (value.size() != 3 || value[0] != '#') return std::nullopt;
        // Borrows the colour parser for the two digits: "#80" becomes "#00000080", and only the
        // alpha of the result is used.
        const auto c = ParseHtmlColor("#000000" + value.substr(1));
        if (!c) return std::nullopt;
        return c->a;
    }

    // Points, em, % or a signed change of the size in force.
    std::optional<float> ReadSize(const std::string& value) const {
        std::string_view v = Trim(value);
        if (v.empty()) return std::nullopt;
        // The sign stays in the number, so adding covers both directions. Em and percent refer to
        // the base font size: with base 20 inside size 40, "150%" is 30 and "-50%" is 40 - 10 =
        // 30.
        const bool relative = v.front() == '+' || v.front() == '-';
        if (v.size() > 2 && Lower(v.substr(v.size() - 2)) == "em") {
            const auto n = ParseFloatInvariant(v.substr(0, v.size() - 2));
            if (!n) return std::nullopt;
            return relative ? _style.size + *n * _fontSize : *n * _fontSize;
        }
        if (v.back() == '%') {
            const auto n = ParseFloatInvariant(v.substr(0, v.size() - 1));
            if (!n) return std::nullopt;
            return relative ? _style.size + *n * 0.01f * _fontSize : *n * 0.01f * _fontSize;
        }
        if (v.size() > 2 && Lower(v.substr(v.size() - 2)) == "px") v.remove_suffix(2);
        const auto n = ParseFloatInvariant(v);
        if (!n || !std::isfinite(*n)) return std::nullopt;
        return relative ? _style.size + *n : *n;
    }

    std::optional<float> ReadOffset(const std::string& value) const {
        std::string_view v = Trim(value);
        float unit = 1.0f;
        if (v.size() > 2 && Lower(v.substr(v.size() - 2)) == "em") {
            v.remove_suffix(2);
            // An em here is the size in force, unlike in ReadSize(): at size 40, "0.5em" moves by
            // 20 whatever the base size.
            unit = _style.size;
        } else if (v.size() > 2 && Lower(v.substr(v.size() - 2)) == "px") {
            v.remove_suffix(2);
        }
        const auto n = ParseFloatInvariant(v);
        if (!n || !std::isfinite(*n)) return std::nullopt;
        return *n * unit;
    }

    float _fontSize;
    int _source = 0;
    RichTextStyle _style;
    std::array<std::vector<Level>, kKindCount> _stacks;
    // For each kind, the tags turned down by the depth limit whose closing tags have not come yet.
    std::array<int, kKindCount> _refused{};
    std::vector<int> _openLinks;
    ParsedRichText _out;
};

struct CodePoint {
    char32_t c;
    std::size_t begin;  // byte offsets in the source
    std::size_t end;
};

std::vector<CodePoint> Decode(std::string_view text) {
    std::vector<CodePoint> out;
    out.reserve(text.size());
    std::size_t pos = 0;
    // Ends only if DecodeUtf8 moves pos forward even when it fails. Bytes that do not decode
    // become the replacement character, so they still take up an index.
    while (pos < text.size()) {
        const std::size_t begin = pos;
        auto c = DecodeUtf8(text, pos);
        out.push_back({c ? *c : U'\uFFFD', begin, pos});
    }
    return out;
}

}  // namespace

ParsedRichText ParseRichText(std::string_view text, float fontSize, bool richText) {
    const auto cps = Decode(text);
    Parser parser(fontSize);
    const int n = static_cast<int>(cps.size());
    bool noparse = false;
    for (int i = 0; i < n;) {
        const char32_t c = cps[static_cast<std::size_t>(i)].c;
        if (!richText || c != U'<') {
            parser.Character(c, i++);
            continue;
        }
        // Find the tag's end within reach.
        int close = -1;
        // Another '<' or a line break ends the search, so in "a < b" followed by a real tag the
        // first '<' is text and the real tag is still found.
        for (int k = i + 1; k < n && static_cast<std::size_t>(k - i) <= kMaxTagLength; ++k) {
            const char32_t ck = cps[static_cast<std::size_t>(k)].c;
            if (ck == U'>') {
                close = k;
                break;
            }
            if (ck == U'<' || ck == U'\n') break;
        }
        bool consumed = false;
        // Rejects both a missing end (-1) and an empty pair of brackets.
        if (close > i + 1) {
            // Tag positions are code point indices, whereas substr needs bytes, hence the stored
            // offsets. The slice leaves out both brackets.
            const std::size_t from = cps[static_cast<std::size_t>(i + 1)].begin;
            const std::size_t to = cps[static_cast<std::size_t>(close)].begin;
            const Tag tag = ReadTag(text.substr(from, to - from));
            parser.SetSource(i);
            if (noparse) {
                // While noparse is on, only its closing tag is acted on; other tags come out
                // character by character. With noparse off, a stray closing tag is swallowed.
                if (tag.closing && tag.name == "noparse") {
                    noparse = false;
                    consumed = true;
                }
            } else if (tag.name == "noparse") {
                noparse = !tag.closing;
                consumed = true;
            } else {
                consumed = parser.Apply(tag);
            }
        }
        if (consumed) {
            i = close + 1;
        } else {
            // Emits just this one character and steps past it; what follows is scanned afresh.
            parser.Character(c, i++);
        }
    }
    return parser.Finish();
}

std::vector<RichTextRun> ParsedRichText::Runs() const {
    std::vector<RichTextRun> runs;
    for (const auto& ch : characters) {
        // Compares styles, not tags, so an opening and closing "b" with nothing between them do
        // not split a run.
        if (runs.empty() || !(runs.back().style == ch.style)) runs.push_back({"", ch.style});
        AppendUtf8(runs.back().text, ch.character);
    }
    return runs;
}

// Follows the parsed characters, so consumed tags are gone, "br" is a newline and refused tags
// appear as written.
std::string ParsedRichText::PlainText() const {
    std::string out;
    for (const auto& ch : characters) AppendUtf8(out, ch.character);
    return out;
}

}  // namespace engine
