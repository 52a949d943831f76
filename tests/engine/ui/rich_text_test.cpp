/*
 * Parses tagged strings with ParseRichText and compares the result with hand-written expectations:
 * merged runs, single characters and link spans. The table test builds its expected styles with
 * small helpers and reads the parse through Runs(), so neighbours of equal style count as one run.
 * The other tests look at characters, links and PlainText() directly, where positions matter.
 * PrintTo sits in the run's own namespace because GoogleTest finds it there by argument-dependent
 * lookup.
 */
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/rich_text.h"

namespace engine {
// Failures name the run's text and style.
void PrintTo(const RichTextRun& run, std::ostream* os) {
    *os << '"' << run.text << "\" size " << run.style.size << " styles " << run.style.styles << " offset "
        << run.style.verticalOffset << (run.style.color ? " coloured" : "") << (run.style.alpha ? " alpha" : "");
}
}  // namespace engine

namespace {

using engine::Color;
using engine::ParseRichText;
using engine::RichTextRun;
using engine::RichTextStyle;

// Base size of these parses, which relative sizes count from: 150%, 1.5em and +5 all come to 15.
constexpr float kSize = 10.0f;

// Members not set here keep their defaults, so an expected style says what a tag must change and
// leaves the rest as RichTextStyle makes it.
RichTextStyle Style(std::uint32_t styles = engine::FontStyleNormal, float size = kSize) {
    RichTextStyle s;
    s.size = size;
    s.styles = styles;
    return s;
}

RichTextStyle Colored(Color c, std::uint32_t styles = engine::FontStyleNormal) {
    RichTextStyle s = Style(styles);
    s.color = c;
    return s;
}

RichTextStyle Sized(float size, float offset = 0.0f, std::uint32_t styles = engine::FontStyleNormal) {
    RichTextStyle s = Style(styles, size);
    s.verticalOffset = offset;
    return s;
}

std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

TEST(RichTextTest, ParsesTagsIntoStyledRuns) {
    using namespace engine;
    constexpr Color kRed{1, 0, 0, 1};
    RichTextStyle translucent = Style();
    translucent.alpha = 128.0f / 255.0f;
    struct Case {
        std::string name;
        std::string source;
        std::vector<RichTextRun> runs;
    };
    // Some expected values need working out. Steps count from the base size: +5 gives 15 and -2
    // gives 8. 150%, 1.5em and +5 meet at 15, so b, c and d merge into one run. Offsets add, 0.5em
    // being 5 and a nested 3 making 8. Of 33 opening tags 32 take effect; the last shows as text,
    // and so does the first closing tag, which belongs to it.
    const std::vector<Case> cases{
        {"plain text", "plain", {{"plain", Style()}}},
        {"a flag opens and closes", "a<b>b</b>c", {{"a", Style()}, {"b", Style(FontStyleBold)}, {"c", Style()}}},
        {"nested tags add up",
         "<color=#FF0000>r<b>rb<i>rbi</i></b></color>x",
         {{"r", Colored(kRed)},
          {"rb", Colored(kRed, FontStyleBold)},
          {"rbi", Colored(kRed, FontStyleBold | FontStyleItalic)},
          {"x", Style()}}},
        {"quoted colour names, any case", "<COLOR=\"red\">r</Color>", {{"r", Colored(kRed)}}},
        {"every flag", "<u>u</u><s>s</s><i>i</i>",
         {{"u", Style(FontStyleUnderline)}, {"s", Style(FontStyleStrikethrough)}, {"i", Style(FontStyleItalic)}}},
        {"tags closed out of order close only themselves", "<b><i>x</b>y</i>z",
         {{"x", Style(FontStyleBold | FontStyleItalic)}, {"y", Style(FontStyleItalic)}, {"z", Style()}}},
        {"unknown tags show as text", "Combo <sprite=\"G\">7", {{"Combo <sprite=\"G\">7", Style()}}},
        {"a value tag with no value shows as text", "<color>a", {{"<color>a", Style()}}},
        {"a lone angle bracket is text", "a < b > c", {{"a < b > c", Style()}}},
        {"a size that is no number is ignored", "<size=big>a</size>b", {{"ab", Style()}}},
        {"an offset that is no number is ignored", "<voffset=up>a</voffset>b", {{"ab", Style()}}},
        {"a colour that does not read is ignored", "<color=#12345>a</color>b", {{"ab", Style()}}},
        {"sizes in points, percent, em and steps",
         "<size=20>a</size><size=150%>b</size><size=1.5em>c</size><size=+5>d</size><size=-2>e",
         {{"a", Sized(20)}, {"bcd", Sized(15)}, {"e", Sized(8)}}},
        {"offsets in points and em, nested ones add", "<voffset=0.5em>a<voffset=3>b</voffset></voffset>c",
         {{"a", Sized(kSize, 5)}, {"b", Sized(kSize, 8)}, {"c", Style()}}},
        {"super and subscripts shrink and move", "x<sup>2</sup><sub>i</sub>",
         {{"x", Style()},
          {"2", Sized(5, 4, FontStyleSuperscript)},
          {"i", Sized(5, -1.5f, FontStyleSubscript)}}},
        {"alpha", "<alpha=#80>a", {{"a", translucent}}},
        {"sizes out of reach are held in it", "<size=1e30>a</size><size=-5>b", {{"a", Sized(10000)}, {"b", Sized(5)}}},
        {"line breaks", "a<br>b<br/>c", {{"a\nb\nc", Style()}}},
        {"noparse keeps tags as text", "<noparse><b>x</b></noparse><b>y</b>",
         {{"<b>x</b>", Style()}, {"y", Style(FontStyleBold)}}},
        {"a closing tag with nothing open is dropped", "</b>a</noparse>", {{"a", Style()}}},
        {"tags past the depth cap show as text with their closing tags",
         Repeat("<b>", 33) + "x" + Repeat("</b>", 33) + "y",
         {{"<b>x</b>", Style(FontStyleBold)}, {"y", Style()}}},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseRichText(c.source, kSize).Runs(), c.runs) << c.name;
}

// The first 32 tags style, the other 99968 show as three characters each, and the x adds one:
// 299905 in all. A parser that called itself for each tag could exhaust the stack on such input.
TEST(RichTextTest, DeepNestingNeitherRecursesNorStyles) {
    const std::string deep = Repeat("<i>", 100000) + "x";
    const auto parsed = ParseRichText(deep, kSize);
    ASSERT_EQ(parsed.characters.size(), (100000 - 32) * 3 + 1);
    EXPECT_TRUE(parsed.characters.back().style.Has(engine::FontStyleItalic));
}

// "see " fills positions 0 to 3, so the link starts at 4 and its 9 characters end at 12; the
// nested bold tag does not split it. "! " takes 13 and 14, which puts the second link at 15.
TEST(RichTextTest, LinksSpanTheirDisplayedCharacters) {
    const auto parsed = ParseRichText("see <link=\"rules\">the <b>rules</b></link>! <link=x>open", kSize);
    EXPECT_EQ(parsed.PlainText(), "see the rules! open");
    ASSERT_EQ(parsed.links.size(), 2u);
    EXPECT_EQ(parsed.links[0], (engine::RichTextLink{"rules", 4, 9}));
    EXPECT_EQ(parsed.links[1], (engine::RichTextLink{"x", 15, 4})) << "an unclosed link runs to the end";
    EXPECT_EQ(parsed.characters[3].style.linkIndex, -1);
    EXPECT_EQ(parsed.characters[4].style.linkIndex, 0);
    EXPECT_EQ(parsed.characters[12].style.linkIndex, 0);
    EXPECT_EQ(parsed.characters[13].style.linkIndex, -1);
    // Source positions count code points of the text as written.
    EXPECT_EQ(parsed.characters[4].sourceIndex, 18);
}

TEST(RichTextTest, WithRichTextOffEveryCharacterShows) {
    EXPECT_EQ(ParseRichText("<b>x</b>", kSize, false).PlainText(), "<b>x</b>");
    // The byte 0xFF cannot occur in UTF-8, so it becomes U+FFFD, whose three bytes are EF BF BD.
    EXPECT_EQ(ParseRichText("a\xff", kSize).PlainText(), "a\xEF\xBF\xBD");
}

}  // namespace
