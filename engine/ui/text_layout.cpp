/*
 * Turns rich text into positioned characters, lines, words, link boxes and coloured quads, and
 * measures text without building them. LayoutText and MeasureText share the same first two steps:
 * Place parses the text and gives each character its advance, then BreakLines divides the
 * characters into lines, so a measured size agrees with the layout at that width. LayoutText then
 * walks the lines from the top down, filling the character boxes and the mesh, and collects words
 * and links last. Advances come from the measure set in TextMetrics, or from a fixed width without
 * one. That measure is shared by all texts, and a generation counter marks its changes.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <optional>

#include "engine/core/reset_registry.h"
#include "engine/text/utf8.h"
#include "engine/ui/text_color_gradient.h"

namespace engine {

namespace {

// A static inside the function is built on first use, so it is ready even when other static
// initialisers reach it first.
TextMetrics::Measure& MeasureSlot() {
    static TextMetrics::Measure measure;
    return measure;
}

TextMetrics::CharacterQuery& CharacterQuerySlot() {
    static TextMetrics::CharacterQuery query;
    return query;
}

// Only ever counts up, even on a reset, so a layout that remembers an earlier number cannot
// mistake new metrics for its own.
int& Generation() {
    static int generation = 0;
    return generation;
}

const bool kReset = ResetRegistry::Register([] {
    MeasureSlot() = nullptr;
    CharacterQuerySlot() = nullptr;
    ++Generation();
    TextMetrics::monospaceAdvance = 0.6f;
    TextMetrics::lineHeight = 1.2f;
    TextMetrics::ascent = 0.928f;
    TextMetrics::descent = 0.236f;
});

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x00A0 || c == 0x3000; }

// Decides what LayoutText gathers into words. From U+0080 up everything but spaces and the line
// and paragraph separators counts, so accented letters and other scripts stay in one word.
bool IsWordCharacter(char32_t c) {
    // isalnum is defined only for values that fit an unsigned char, so larger code points must not
    // reach it.
    if (c < 0x80) return std::isalnum(static_cast<int>(c)) || c == U'-' || c == U'\'';
    return c == 0x2019 || (!IsSpace(c) && c != 0x2028 && c != 0x2029);
}

// A displayed character with what the layout needs of it.
struct Placed {
    RichTextCharacter source;
    float glyphAdvance = 0.0f;  // the glyph's own
    float advance = 0.0f;       // with the spacing after it
};

// Every placed character, line breaks included, belongs to exactly one line, and the indices run
// on from line to line.
struct Line {
    std::vector<int> chars;  // indices into the placed characters
    float width = 0.0f;      // without trailing spaces
    float penWidth = 0.0f;   // with them
};

float GlyphAdvance(char32_t c, float size, const TextLayoutSettings& s, std::uint32_t styles) {
    if (c == U'\n') return 0.0f;
    // A tab is as wide as four spaces wherever it stands; there are no tab stops.
    if (c == U'\t') return 4.0f * TextMetrics::Advance(U' ', size, s.font, styles);
    return TextMetrics::Advance(c, size, s.font, styles);
}

// The result has one entry per character of parsed, in the same order, so the link indices left in
// parsed fit it too.
std::vector<Placed> Place(std::string_view text, const TextLayoutSettings& s, ParsedRichText& parsed) {
    parsed = ParseRichText(text, s.fontSize, s.richText);
    std::vector<Placed> out;
    out.reserve(parsed.characters.size());
    for (RichTextCharacter& ch : parsed.characters) {
        // The base styles must be in before the advance is taken, because the measure picks its
        // face by them.
        ch.style.styles |= s.fontStyle;
        Placed p{ch, 0.0f, 0.0f};
        p.glyphAdvance = GlyphAdvance(ch.character, ch.style.size, s, ch.style.styles);
        // Spacing scales with the character's own size: 10 at size 36 adds 3.6. A line break gets
        // none and stays zero-wide.
        p.advance = p.glyphAdvance + (ch.character == U'\n' ? 0.0f : s.characterSpacing * 0.01f * ch.style.size);
        out.push_back(p);
    }
    return out;
}

// Greedy wrapping: a word moves to a new line when it does not fit behind what the line holds. At
// size 36 with the monospace advance of 21.6, "aa bb" in a width of 100 has its pen at 64.8 after
// the space; the second word needs 43.2 more, 108 in all, and starts line two. Empty text gives no
// lines, while text ending in a line break gives an empty last one.
std::vector<Line> BreakLines(const std::vector<Placed>& chars, const TextLayoutSettings& s, float wrapWidth) {
    std::vector<Line> lines;
    if (chars.empty()) return lines;
    const bool wrap = s.wordWrap && wrapWidth > 0.0f && std::isfinite(wrapWidth);
    // Keeps rounding in the sums from wrapping a text laid out at exactly its own measured width.
    constexpr float kSlack = 1e-3f;
    lines.emplace_back();
    auto at = [&](int i) { return chars[static_cast<std::size_t>(i)].source.character; };
    auto place = [&](int i) {
        Line& line = lines.back();
        line.chars.push_back(i);
        line.penWidth += chars[static_cast<std::size_t>(i)].advance;
        // A space moves only the pen; width catches up when something other than a space follows.
        if (!IsSpace(at(i))) line.width = line.penWidth;
    };
    const int n = static_cast<int>(chars.size());
    for (int i = 0; i < n;) {
        const char32_t c = at(i);
        // The break character stays on the line it ends, so that line is never without characters.
        if (c == U'\n') {
            place(i);
            lines.emplace_back();
            ++i;
            continue;
        }
        // Spaces are placed without a width check: they may hang over the edge and never start a
        // new line by themselves.
        if (IsSpace(c)) {
            place(i);
            ++i;
            continue;
        }
        int end = i;
        float runWidth = 0.0f;
        while (end < n && at(end) != U'\n' && !IsSpace(at(end))) runWidth += chars[static_cast<std::size_t>(end++)].advance;
        // Asking for a width above 0 keeps a word from leaving an empty line behind it when it is
        // too wide for any line.
        if (wrap && lines.back().width > 0.0f && lines.back().penWidth + runWidth > wrapWidth + kSlack)
            lines.emplace_back();
        // The same test makes each line take at least one character, so a box narrower than a
        // single glyph still gets one character per line.
        for (int k = i; k < end; ++k) {
            // A word wider than the box breaks between its characters.
            if (wrap && lines.back().width > 0.0f &&
                lines.back().penWidth + chars[static_cast<std::size_t>(k)].advance > wrapWidth + kSlack)
                lines.emplace_back();
            place(k);
        }
        i = end;
    }
    return lines;
}

// A line is as tall as its largest character; an empty one takes the text's size.
float LargestSize(const Line& line, const std::vector<Placed>& chars, float fallback) {
    float largest = 0.0f;
    for (int i : line.chars) largest = std::max(largest, chars[static_cast<std::size_t>(i)].source.style.size);
    return largest > 0.0f ? largest : fallback;
}

float LineHeightFor(float size, const TextLayoutSettings& s) { return size * TextMetrics::lineHeight * s.lineSpacing; }

// An alpha tag replaces the alpha of whichever colour applies, tagged or default, and leaves its
// red, green and blue.
Color32 ColorOf(const RichTextStyle& style, const TextLayoutSettings& s) {
    Color c = style.color.value_or(s.color);
    if (style.alpha) c.a = *style.alpha;
    return Color32::FromColor(c);
}

Color Times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Bottom-left, top-left, top-right and bottom-right, as the quad's vertices
// run: the character's colour, times its gradient's corners when it names a
// registered one.
std::array<Color32, 4> CornerColors(const RichTextStyle& style, const TextLayoutSettings& s) {
    const Color32 plain = ColorOf(style, s);
    const auto gradient = style.gradient.empty() ? std::nullopt : TextColorGradients::Find(style.gradient);
    if (!gradient) return {plain, plain, plain, plain};
    // Starting from the finished colour makes alpha multiply as well: a character at 0.5 with a
    // corner at 0.5 draws that corner at 0.25.
    const Color base = plain.ToColor();
    return {Color32::FromColor(Times(base, gradient->bottomLeft)), Color32::FromColor(Times(base, gradient->topLeft)),
            Color32::FromColor(Times(base, gradient->topRight)), Color32::FromColor(Times(base, gradient->bottomRight))};
}

Rect Span(float xMin, float yMin, float xMax, float yMax) { return {xMin, yMin, xMax - xMin, yMax - yMin}; }

// Reads boxes and line numbers from characterInfo, so it must run after LayoutText has filled
// them.
void AddLinks(TextInfo& info, const ParsedRichText& parsed) {
    for (const RichTextLink& link : parsed.links) {
        TextLinkInfo out;
        out.linkID = link.id;
        out.linkTextfirstCharacterIndex = link.firstCharacterIndex;
        out.linkTextLength = link.characterCount;
        int boxLine = -1;
        for (int i = link.firstCharacterIndex; i < link.firstCharacterIndex + link.characterCount; ++i) {
            const TextCharacterInfo& c = info.characterInfo[static_cast<std::size_t>(i)];
            AppendUtf8(out.linkText, c.character);
            // Blanks do not widen a box: a link broken after a word ends at the word.
            if (!c.isVisible) continue;
            const Rect box = Span(c.bottomLeft.x, c.bottomLeft.y, c.topRight.x, c.topRight.y);
            // A new box starts at the first visible character on each line; later ones on that
            // line widen it. A link wrapped over two lines gets two boxes, and one holding only
            // blanks gets none.
            if (boxLine != c.lineNumber || out.boxes.empty()) {
                out.boxes.push_back(box);
                boxLine = c.lineNumber;
            } else {
                Rect& r = out.boxes.back();
                r = Span(std::min(r.xMin(), box.xMin()), std::min(r.yMin(), box.yMin()),
                                     std::max(r.xMax(), box.xMax()), std::max(r.yMax(), box.yMax()));
            }
        }
        info.linkInfo.push_back(std::move(out));
    }
}

}  // namespace

// An empty measure brings back the monospace advance. The new generation tells texts laid out
// before that their advances are stale.
void TextMetrics::SetMeasure(Measure measure) {
    (void)kReset;
    MeasureSlot() = std::move(measure);
    ++Generation();
}

int TextMetrics::generation() { return Generation(); }

void TextMetrics::SetCharacterQuery(CharacterQuery query) {
    (void)kReset;
    CharacterQuerySlot() = std::move(query);
}

bool TextMetrics::HasCharacter(char32_t character, const std::string& font) {
    const auto& query = CharacterQuerySlot();
    return !query || query(character, font);
}

// Without a measure the character, font and styles make no difference: at size 36 every character
// advances 0.6 × 36 = 21.6.
float TextMetrics::Advance(char32_t character, float fontSize, const std::string& font, std::uint32_t styles) {
    const auto& measure = MeasureSlot();
    if (measure) return measure(character, fontSize, font, styles);
    return monospaceAdvance * fontSize;
}

// Wraps at the given width and ignores the settings' rect and alignment. Two wrapped lines at size
// 36 are 2 × 36 × 1.2 = 86.4 high with the default metrics; empty text measures zero both ways.
Vector2 MeasureText(std::string_view text, const TextLayoutSettings& settings, float width) {
    ParsedRichText parsed;
    const auto chars = Place(text, settings, parsed);
    const auto lines = BreakLines(chars, settings, width);
    float widest = 0.0f, height = 0.0f;
    for (const auto& line : lines) {
        widest = std::max(widest, line.width);
        height += LineHeightFor(LargestSize(line, chars, settings.fontSize), settings);
    }
    return {widest, height};
}

TextInfo LayoutText(std::string_view text, const TextLayoutSettings& settings, const Text* owner) {
    TextInfo info;
    info.fontSize = settings.fontSize;
    ParsedRichText parsed;
    const auto chars = Place(text, settings, parsed);
    const auto lines = BreakLines(chars, settings, settings.rect.width);
    // The anchors run row by row, three to a row, so MiddleRight, number 5, gives column 1 (5 % 3
    // = 2, halved) and row 0.5 (5 / 3 = 1, halved).
    const int anchor = static_cast<int>(settings.alignment);
    const float column = static_cast<float>(anchor % 3) * 0.5f;  // 0 left, 0.5 centre, 1 right
    const float row = static_cast<float>(anchor / 3) * 0.5f;     // 0 top, 0.5 middle, 1 bottom
    const Rect& box = settings.rect;
    float total = 0.0f;
    for (const Line& line : lines) total += LineHeightFor(LargestSize(line, chars, settings.fontSize), settings);
    // The y axis points up, so the first line hangs from the top edge. A text of 43.2 centred in a
    // height of 100 starts 28.4 below it. When the text is taller than the box the difference
    // turns negative, and the text runs over at the bottom, at both ends or at the top, as it is
    // anchored.
    float lineTop = box.yMax() - (box.height - total) * row;
    // A character's box reaches this far below and above its baseline, in
    // ems of its size: the line box for the line's largest character, with
    // the font's band centred in it.
    const float halfLine = 0.5f * TextMetrics::lineHeight * settings.lineSpacing;
    const float lift = 0.5f * (TextMetrics::ascent - TextMetrics::descent);

    TextMeshInfo& mesh = info.meshInfo.front();
    // Sized up front because the loop below writes each entry by its character index.
    info.characterInfo.resize(chars.size());
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const Line& line = lines[l];
        const float largest = LargestSize(line, chars, settings.fontSize);
        const float lineHeight = LineHeightFor(largest, settings);
        const float lineBottom = lineTop - lineHeight;
        const float baseLine = lineBottom + largest * (halfLine - lift);
        // Aligned by width rather than penWidth, so spaces hanging at a wrap do not push a centred
        // or right-aligned line aside.
        float pen = box.xMin() + (box.width - line.width) * column;
        TextLineInfo lineInfo;
        lineInfo.top = lineTop;
        lineInfo.bottom = lineBottom;
        lineInfo.width = line.width;
        lineInfo.characterCount = static_cast<int>(line.chars.size());
        // The empty line after a final line break keeps its defaults, first 0 and last -1, which
        // describe an empty range.
        if (!line.chars.empty()) {
            lineInfo.firstCharacterIndex = line.chars.front();
            lineInfo.lastCharacterIndex = line.chars.back();
        }
        for (int i : line.chars) {
            const Placed& p = chars[static_cast<std::size_t>(i)];
            const RichTextStyle& style = p.source.style;
            const float size = style.size;
            // The offset moves the character's box and glyph together but leaves the line's height
            // and its neighbours alone.
            const float base = baseLine + style.verticalOffset;
            auto& ch = info.characterInfo[static_cast<std::size_t>(i)];
            ch.character = p.source.character;
            ch.index = p.source.sourceIndex;
            ch.lineNumber = static_cast<int>(l);
            ch.isVisible = ch.character != U'\n' && !IsSpace(ch.character) && size > 0.0f;
            const float bottom = base - size * (halfLine - lift);
            const float top = base + size * (halfLine + lift);
            ch.bottomLeft = {pen, bottom, 0.0f};
            ch.topLeft = {pen, top, 0.0f};
            // The box takes in the spacing, so neighbouring boxes meet without gaps; the quad
            // below is only as wide as the glyph itself.
            ch.topRight = {pen + p.advance, top, 0.0f};
            ch.bottomRight = {pen + p.advance, bottom, 0.0f};
            ch.pointSize = size;
            ch.style = style.styles;
            ch.color = ColorOf(style, settings);
            ch.origin = pen;
            ch.xAdvance = p.glyphAdvance;
            ch.baseLine = base;
            ch.ascender = base + size * TextMetrics::ascent;
            ch.descender = base - size * TextMetrics::descent;
            ch.linkIndex = style.linkIndex;
            if (ch.isVisible) {
                // Taken before the vertices are added, so it names the first of the four. Blanks
                // add none, so the third visible character starts at vertex 8 whatever stands
                // between. Colours go in four at a time too, which keeps both arrays parallel.
                ch.vertexIndex = mesh.vertexCount();
                const float left = pen, right = pen + p.glyphAdvance;
                for (const Vector3& v : {Vector3{left, ch.descender, 0.0f}, Vector3{left, ch.ascender, 0.0f},
                                         Vector3{right, ch.ascender, 0.0f}, Vector3{right, ch.descender, 0.0f}})
                    mesh.vertices.push_back(v);
                for (const Color32& corner : CornerColors(style, settings)) mesh.colors32.push_back(corner);
            }
            pen += p.advance;
        }
        info.lineInfo.push_back(lineInfo);
        lineTop = lineBottom;
    }

    const int n = static_cast<int>(chars.size());
    auto at = [&](int i) { return chars[static_cast<std::size_t>(i)].source.character; };
    // Words are gathered from the displayed characters without regard to lines, so a word broken
    // by wrapping stays one entry. "don't stop" gives characters 0 to 4 and 6 to 9.
    for (int i = 0; i < n;) {
        if (!IsWordCharacter(at(i))) {
            ++i;
            continue;
        }
        TextWordInfo word;
        word.textComponent = owner;
        word.firstCharacterIndex = i;
        while (i < n && IsWordCharacter(at(i))) AppendUtf8(word.word, at(i++));
        word.lastCharacterIndex = i - 1;
        word.characterCount = word.lastCharacterIndex - word.firstCharacterIndex + 1;
        info.wordInfo.push_back(std::move(word));
    }
    AddLinks(info, parsed);
    return info;
}

}  // namespace engine
