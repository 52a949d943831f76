/*
 * Checks gradient tags in two places: in the parser, where a tag stores a name on its characters,
 * and in the layout, which looks the name up and multiplies the corner colours into the vertex
 * colours. A gradient has to be registered before LayoutText runs to show in its result.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/math/color32.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text_color_gradient.h"
#include "engine/ui/text_layout.h"

namespace {

using engine::Color;
using engine::Color32;

TEST(TextColorGradientTest, TheGradientTagMarksItsCharactersAndShowsNothingItself) {
    // Six characters precede the 7, so it is index 6; its size is 1.5 times the base of 10.
    const auto parsed = engine::ParseRichText("Combo <gradient=\"Number\"><size=1.5em>7</gradient>!", 10.0f);
    EXPECT_EQ(parsed.PlainText(), "Combo 7!");
    ASSERT_EQ(parsed.characters.size(), 8u);
    EXPECT_EQ(parsed.characters[0].style.gradient, "");
    EXPECT_EQ(parsed.characters[6].style.gradient, "Number");
    EXPECT_FLOAT_EQ(parsed.characters[6].style.size, 15.0f);
    EXPECT_EQ(parsed.characters[7].style.gradient, "") << "closed again";
    EXPECT_EQ(engine::ParseRichText("<gradient>x", 10.0f).PlainText(), "<gradient>x") << "a gradient needs its name";
}

TEST(TextColorGradientTest, ARegisteredGradientPaintsTheCornersTimesTheCharactersColor) {
    // The top colour comes first, then the bottom one.
    engine::TextColorGradients::Register("Number", engine::TextColorGradient::Vertical({1, 1, 0, 1}, {1, 0, 0, 1}));
    engine::TextLayoutSettings settings;
    settings.fontSize = 10.0f;
    settings.rect = {0, 0, 200, 20};
    settings.color = {1, 1, 1, 0.5f};
    const auto info = engine::LayoutText("a<gradient=Number>b</gradient><gradient=Unknown>c", settings);
    const auto& colors = info.meshInfo[0].colors32;
    // Three characters give four vertices each, so b owns 4 to 7 and c 8 to 11. The gradient's
    // alpha of 1 times the text's 0.5 leaves 0.5.
    ASSERT_EQ(colors.size(), 12u);
    const Color32 plain = Color32::FromColor({1, 1, 1, 0.5f});
    for (int i = 0; i < 4; ++i) EXPECT_EQ(colors[i], plain) << i;
    // Bottom-left, top-left, top-right, bottom-right.
    EXPECT_EQ(colors[4], Color32::FromColor({1, 0, 0, 0.5f}));
    EXPECT_EQ(colors[5], Color32::FromColor({1, 1, 0, 0.5f}));
    EXPECT_EQ(colors[6], Color32::FromColor({1, 1, 0, 0.5f}));
    EXPECT_EQ(colors[7], Color32::FromColor({1, 0, 0, 0.5f}));
    for (int i = 8; i < 12; ++i) EXPECT_EQ(colors[i], plain) << "a name nobody registered paints nothing";
}

}  // namespace
