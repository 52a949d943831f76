#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace engine {

// Style flags of a run of text; a set of them is a plain bit mask.
enum FontStyles : std::uint32_t {
    FontStyleNormal = 0,
    FontStyleBold = 1u << 0,
    FontStyleItalic = 1u << 1,
    FontStyleUnderline = 1u << 2,
    FontStyleStrikethrough = 1u << 3,
    FontStyleSubscript = 1u << 4,
    FontStyleSuperscript = 1u << 5,
};

// How one displayed character looks, as its tags leave it.
struct RichTextStyle {
    std::optional<Color> color;  // none: the text's own colour
    std::optional<float> alpha;  // none: the colour's own alpha
    float size = 0.0f;           // in the text's units, sub and superscript applied
    std::uint32_t styles = FontStyleNormal;
    float verticalOffset = 0.0f;  // up from the baseline, in the text's units
    int linkIndex = -1;           // into ParsedRichText::links
    // The TextColorGradients entry that paints the character; empty: none.
    std::string gradient;

    bool Has(FontStyles style) const { return (styles & style) != 0; }
    bool operator==(const RichTextStyle&) const = default;
};

struct RichTextCharacter {
    char32_t character = 0;
    int sourceIndex = 0;  // position among the code points of the source text
    RichTextStyle style;
};

// A <link> and the displayed characters it spans.
struct RichTextLink {
    std::string id;
    int firstCharacterIndex = 0;
    int characterCount = 0;
    bool operator==(const RichTextLink&) const = default;
};

// A stretch of displayed text in one style.
struct RichTextRun {
    std::string text;
    RichTextStyle style;
    bool operator==(const RichTextRun&) const = default;
};

struct ParsedRichText {
    std::vector<RichTextCharacter> characters;
    std::vector<RichTextLink> links;

    std::vector<RichTextRun> Runs() const;
    // The displayed text, tags left out.
    std::string PlainText() const;
};

// Reads the tags <color=…>, <alpha=#AA>, <size=…>, <b>, <i>, <u>, <s>,
// <sub>, <sup>, <voffset=…>, <link=…>, <gradient=…> (a TextColorGradients
// name), <br> and <noparse>…</noparse> (names
// in any case, values quoted or not) into styled characters. Sizes are
// points, "em" (times the text's font size), "%" of it, or "+N"/"-N" from
// the size in force; a vertical offset is points or "em" of the size in
// force; both are held within ±10000. Anything else between angle brackets
// is shown as text, and so is a tag opened more than kRichTextMaxDepth deep
// (with its closing tag). A size or offset (or colour) that does not read
// is ignored: the tag changes nothing, and its closing tag closes it. A
// closing tag with nothing open to close is dropped. With richText off
// every character is shown as it is. Malformed UTF-8 shows as U+FFFD.
constexpr int kRichTextMaxDepth = 32;
ParsedRichText ParseRichText(std::string_view text, float fontSize, bool richText = true);

}  // namespace engine
